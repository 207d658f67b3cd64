// .orvello designs on the command line: they carry their pictures and their
// finishing steps, and the renderer draws what the window showed.
#include "app/render_command.h"
#include "paramfile/o70_codec.h"
#include "paramfile/orvello_codec.h"
#include "renderer_fixture.h"

#include <gtest/gtest.h>
#include <sstream>

namespace orvello::testing {
namespace {

int render(Desktop& desktop, RenderJob job, std::string* said = nullptr) {
    std::ostringstream out, errors;
    const int status = runRenderJob(job, desktop, out, errors);
    if (said) *said = errors.str();
    return status;
}

// The start design naming two pictures of a folder of their own.
std::string designWithPictures(const TempDir& dir) {
    const std::filesystem::path pictures = dir.file("pictures");
    std::filesystem::create_directory(pictures);
    std::filesystem::copy_file(std::string(ORVELLO_ASSETS) + "/r3.bmp", pictures / "frame.bmp");
    std::filesystem::copy_file(std::string(ORVELLO_ASSETS) + "/rusgerb.bmp",
                               pictures / "emblem.bmp");
    DesignFile design = readDesign(readFile(std::string(ORVELLO_TEST_DESIGNS) + "/start.o70"));
    design.emblemFile = (pictures / "emblem.bmp").string();
    design.framePictureFile = (pictures / "frame.bmp").string();
    const std::string path = dir.file("named.o70");
    writeFileAtomically(path, writeDesign(design));
    return path;
}

TEST(DesignsThatTravel, ADesignRendersTheSameAfterItsPictureFilesAreGone) {
    TempDir dir;
    const std::string named = designWithPictures(dir);
    const std::string carried = dir.file("carried.orvello");
    ASSERT_EQ(runRenderer(quoted(named) + " -o " + quoted(dir.file("before.bmp")) + " --save " +
                          quoted(carried)),
              0);
    std::filesystem::remove_all(dir.file("pictures"));
    ASSERT_EQ(runRenderer(quoted(carried) + " -o " + quoted(dir.file("after.bmp"))), 0);
    EXPECT_EQ(readFile(dir.file("after.bmp")), readFile(dir.file("before.bmp")));
    // The .o70 only named them: it now misses them and says so.
    EXPECT_EQ(runRenderer(quoted(named) + " -o " + quoted(dir.file("named.bmp")) + " 2>" +
                          quoted(dir.file("errors.txt"))),
              1);
    EXPECT_NE(errorsOf(dir).find("emblem.bmp"), std::string::npos) << errorsOf(dir);
}

TEST(DesignsThatTravel, TheCommandLineDrawsTheAgedSealTheWindowShowed) {
    TempDir dir;
    FakeDesktop fake;
    MainWindow form(fake.desktop);
    form.ringLinesPage.ringUpperText1Edit.setText("ОРВЕЛЛО");
    CreatePage& page = form.createPage;
    // The recolour step takes the ink the sliders hold, and the design keeps it.
    page.inkRedSlider.setPosition(180);
    form.pageTabs.selectPage(+Page::Create); // the typed line is kept as the page is left
    page.createButton.click();
    const auto plain = form.sealFile(false);
    page.recolourButton.click();
    page.smudgeButton.click();
    page.rotationAngleSpin.setValue(-30);
    page.rotateButton.click();
    page.chordBiasUpLeftButton.click();
    page.scratchButton.click();
    const auto aged = form.sealFile(false);
    ASSERT_NE(aged, plain);
    const std::string design = dir.file("aged.orvello");
    ASSERT_TRUE(form.writeDesignFile(design));

    // Drawn afresh on another machine: the steps are done again from the
    // generators they were first done with.
    FakeDesktop elsewhere;
    RenderJob job;
    job.designs = {design};
    job.output = dir.file("aged.bmp");
    ASSERT_EQ(render(elsewhere.desktop, job), 0);
    EXPECT_EQ(readFile(job.output), aged);
    job.noFinishing = true;
    job.output = dir.file("plain.bmp");
    ASSERT_EQ(render(elsewhere.desktop, job), 0);
    EXPECT_EQ(readFile(job.output), plain);
}

TEST(DesignsThatTravel, ABatchMixesBothKindsAndAShortO70CopyIsRefused) {
    TempDir dir;
    const std::string o70 = savedDesign(dir, "old.o70");
    const std::string orvello = savedDesign(dir, "new.orvello", "ОРВЕЛЛО", [](MainWindow& f) {
        f.createPage.createButton.click();
        f.createPage.smudgeButton.click();
    });
    FakeDesktop fake;
    RenderJob batch;
    batch.designs = {o70, orvello};
    ASSERT_EQ(render(fake.desktop, batch), 0);
    EXPECT_TRUE(std::filesystem::exists(besideAsBmp(o70)));
    EXPECT_TRUE(std::filesystem::exists(besideAsBmp(orvello)));

    RenderJob copy;
    copy.designs = {orvello};
    copy.output = dir.file("seal.bmp");
    copy.saveCopy = dir.file("copy.o70");
    std::string said;
    EXPECT_EQ(render(fake.desktop, copy, &said), 1);
    EXPECT_FALSE(std::filesystem::exists(copy.saveCopy));
    EXPECT_NE(said.find("an .o70 file cannot keep the finishing steps"), std::string::npos) << said;
    copy.saveCopy = dir.file("copy.orvello");
    EXPECT_EQ(render(fake.desktop, copy), 0);
    EXPECT_EQ(readCheckedOrvelloDesign(copy.saveCopy).finishing,
              readCheckedOrvelloDesign(orvello).finishing);
}

} // namespace
} // namespace orvello::testing
