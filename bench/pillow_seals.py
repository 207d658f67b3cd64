#!/usr/bin/python3
"""The alternative users have: a short Pillow loop drawing a hundred company
seals (frame, two rings of text, three centre lines) and writing each as a
two-colour BMP, or PNG with --png. Run beside bench_batch:

    /usr/bin/python3 bench/pillow_seals.py [--png] [FOLDER]

It prints the CPU time and the designs per second of CPU, as bench_batch
reports them.
"""
import math
import os
import sys
import tempfile
import time

from PIL import Image, ImageDraw, ImageFont

SIDE = 768
FONT = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"
DESIGNS = 100


def ring_text(seal, font, text, radius, start_deg, end_deg, upper):
    """Each letter drawn upright, turned and pasted on the ring."""
    step = (end_deg - start_deg) / max(len(text) - 1, 1)
    for i, letter in enumerate(text):
        if letter == " ":
            continue
        angle = math.radians(start_deg + i * step)
        box = font.getbbox(letter)
        cell = Image.new("1", (box[2] + 4, box[3] + 4), 0)
        ImageDraw.Draw(cell).text((2, 2), letter, font=font, fill=1)
        turn = -math.degrees(angle) - 90 if upper else -math.degrees(angle) + 90
        cell = cell.rotate(turn, expand=True)
        x = SIDE / 2 + radius * math.cos(angle) - cell.width / 2
        y = SIDE / 2 + radius * math.sin(angle) - cell.height / 2
        seal.paste(0, (int(x), int(y)), cell)


def draw_seal(number, fonts):
    seal = Image.new("1", (SIDE, SIDE), 1)
    draw = ImageDraw.Draw(seal)
    for inset, width in ((4, 8), (70, 3), (120, 3), (180, 2)):
        draw.ellipse((inset, inset, SIDE - inset, SIDE - inset), outline=0, width=width)
    ring_text(seal, fonts[44], "ОБЩЕСТВО С ОГРАНИЧЕННОЙ", 290, 200, 340, True)
    ring_text(seal, fonts[44], "* ОТВЕТСТВЕННОСТЬЮ МОСКВА *", 320, 160, 20, False)
    ring_text(seal, fonts[32], "* ОРВЕЛЛО ПЕЧАТИ И ШТАМПЫ *", 195, 200, 340, True)
    ring_text(seal, fonts[32], "* ДЛЯ ДОКУМЕНТОВ 2026 *", 220, 160, 20, False)
    for row, line in enumerate(
        ("ОГРН 10277001%d" % (32195 + number), "ИНН 7701234567", "для документов")
    ):
        width = draw.textlength(line, font=fonts[28])
        draw.text(((SIDE - width) / 2, 330 + row * 40), line, font=fonts[28], fill=0)
    return seal


def main():
    png = "--png" in sys.argv
    folders = [a for a in sys.argv[1:] if not a.startswith("--")]
    folder = folders[0] if folders else tempfile.mkdtemp()
    fonts = {size: ImageFont.truetype(FONT, size) for size in (28, 32, 44)}
    start = time.process_time()
    for number in range(DESIGNS):
        seal = draw_seal(number, fonts)
        name = os.path.join(folder, "seal-%d.%s" % (number, "png" if png else "bmp"))
        if png:
            seal.save(name)
        else:
            seal.convert("P").save(name)  # a palette BMP, as Orvello writes
    cpu = time.process_time() - start
    print("pillow %s: %.0f ms CPU, %.1f designs/s" % ("png" if png else "bmp", cpu * 1000, DESIGNS / cpu))


if __name__ == "__main__":
    main()
