/*
 * Supplies two designs for the codec tests, one bare and one with values in every section. The
 * counts in variables and the sizes of the outline blocks are set separately but must agree, since
 * a reader has only the counts to tell how long the blocks are.
 */
#pragma once

#include "paramfile/design_file.h"
#include "paramfile/outline_blocks.h"

namespace orvello {

// A design with every text empty, no vertices and no traced points.
inline DesignFile emptyDesign() {
    DesignFile d;
    d.variables.vertexCount = 0;
    d.variables.traceLast = -1;
    auto zero = [](int) { return 0; };
    // A vertex count of 0 still gives 30 bytes, seven whole integers and a half one, so the blocks
    // are never left empty.
    d.vertexX = d.vertexY = cutBlock(kVertexLeadingZeros, blockBytes(0), zero);
    d.vertexGaps = cutBlock(kGapLeadingZeros, blockBytes(0), zero);
    d.traceX = d.traceY = d.traceDirs = cutBlock(0, blockBytes(-1), zero);
    return d;
}

// A design with something in every section, negative values included.
inline DesignFile fullDesign() {
    DesignFile d = emptyDesign();
    d.rings[0].text = {"ОРВЕЛЛО", "* МОСКВА *"};
    d.rings[0].font = {"Arial", "Times New Roman"};
    d.rings[0].pointSize = {30, -2};
    d.rings[0].bold = {true, false};
    d.rings[0].angleDeg = -30;
    d.rings[0].starIndex = 16;
    d.rings[0].underlineMm = 0.3;
    // The last of the 50 ring lines, so a slip in the length of any line before it shows up here.
    d.rings[49].inverted = true;
    d.centres[2] = {"центр", "Arial", true, false, 0, 1.5, 0, 24};
    d.variables.sealPx = 768;
    d.variables.sealMm = 40;
    d.variables.isEllipse = true;
    d.variables.viewScale = 768.0 / 132;
    d.variables.chordBiasDx = -1;
    d.variables.inkColour = 0x00FF0000;
    d.variables.vertexCount = 5;
    d.variables.traceLast = 13;
    auto count = [](int i) { return 100 + i; };
    // blockBytes gets the same 5 and, for the traces, the same 13 as set above; change them
    // together.
    d.vertexX = cutBlock(kVertexLeadingZeros, blockBytes(5), count);
    d.vertexY = cutBlock(kVertexLeadingZeros, blockBytes(5), [](int i) { return -i; });
    d.vertexGaps = cutBlock(kGapLeadingZeros, blockBytes(5), [](int i) { return i == 3 ? 1 : 0; });
    d.traceX = d.traceY = d.traceDirs = cutBlock(0, blockBytes(13), count);
    d.controls.checkBoxes[29] = true;
    d.controls.edits[33] = "0,2";
    d.controls.spins[15] = -90;
    d.controls.trackBars[0] = -100;
    d.controls.upDowns[23] = 2;
    d.emblemFile = "rusgerb.bmp";
    d.framePictureFile = "/home/a/r1.bmp";
    d.viewPixels = {{0, 0}, {132, 66}};
    return d;
}

} // namespace orvello
