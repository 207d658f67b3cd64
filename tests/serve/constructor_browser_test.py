#!/usr/bin/python3
"""The constructor page driven in headless Chromium as a customer uses it.

A company seal is typed, its preview waited for, the design downloaded; the
preview must have exactly the pixels orvello-render draws from that design.
A picture that is no picture is uploaded as the emblem: the page says why,
naming the emblem.
Usage: constructor_browser_test.py ORVELLO_SERVE ORVELLO_RENDER
"""
import base64
import io
import os
import subprocess
import sys
import tempfile
import time

from PIL import Image
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import Select, WebDriverWait

SERVE, RENDER = sys.argv[1], sys.argv[2]


def start_service():
    service = subprocess.Popen([SERVE, "--listen", "127.0.0.1:0"], stderr=subprocess.PIPE,
                               text=True)
    for line in service.stderr:
        if "listening on 127.0.0.1:" in line:
            return service, int(line.split("127.0.0.1:")[1].split()[0])
    raise RuntimeError("orvello-serve did not start")


def browser(downloads):
    options = webdriver.ChromeOptions()
    for flag in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                 "--lang=ru"):
        options.add_argument(flag)
    options.binary_location = "/usr/bin/chromium"
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.execute_cdp_cmd("Page.setDownloadBehavior",
                           {"behavior": "allow", "downloadPath": downloads})
    return driver


def settled(driver, previous_src):
    """Waits until the page has drawn a new preview and nothing is pending."""
    def done(d):
        src = d.find_element(By.ID, "preview").get_attribute("src")
        return (d.find_element(By.TAG_NAME, "body").get_attribute("data-state") == "idle"
                and src and src != previous_src)
    WebDriverWait(driver, 60).until(done)
    time.sleep(0.4)  # a last keystroke's timer
    WebDriverWait(driver, 60).until(
        lambda d: d.find_element(By.TAG_NAME, "body").get_attribute("data-state") == "idle")
    return driver.find_element(By.ID, "preview").get_attribute("src")


def preview_png(driver):
    return base64.b64decode(driver.execute_async_script("""
        const done = arguments[0];
        fetch(document.getElementById('preview').src).then((r) => r.arrayBuffer()).then((b) => {
          let s = '';
          for (const x of new Uint8Array(b)) s += String.fromCharCode(x);
          done(btoa(s));
        });"""))


def pixels(png):
    return Image.open(io.BytesIO(png)).convert("RGBA").tobytes()


def main():
    service, port = start_service()
    work = tempfile.mkdtemp(prefix="orvello-browser-")
    driver = browser(work)
    try:
        driver.get(f"http://127.0.0.1:{port}/")
        src = settled(driver, None)
        assert driver.find_element(By.TAG_NAME, "h1").text == "Конструктор печати"

        typed = {"upper1": "ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ «РОМАШКА»",
                 "lower1": "* МОСКВА *", "centre1": "ОГРН 1027700132195",
                 "centre2": "ИНН 7701234567"}
        for field, text in typed.items():
            driver.find_element(By.ID, field).send_keys(text)
        Select(driver.find_element(By.ID, "outline")).select_by_value("ellipse")
        src = settled(driver, src)

        shown = preview_png(driver)
        driver.find_element(By.ID, "download").click()
        design = os.path.join(work, "seal.orvello")
        for _ in range(300):
            if os.path.exists(design) and not os.path.exists(design + ".crdownload"):
                break
            time.sleep(0.1)
        rendered = os.path.join(work, "cli.png")
        subprocess.run([RENDER, design, "-o", rendered], check=True)
        with open(rendered, "rb") as f:
            assert pixels(shown) == pixels(f.read()), "the preview is not the design's seal"
        with open(design, encoding="utf-8") as f:
            assert "ОБЩЕСТВО С ОГРАНИЧЕННОЙ" in f.read()

        driver.find_element(By.ID, "lang-en").click()
        assert driver.find_element(By.TAG_NAME, "h1").text == "Seal constructor"

        bad = os.path.join(work, "emblem.png")
        with open(bad, "w") as f:
            f.write("this is not a picture")
        Select(driver.find_element(By.ID, "emblemKind")).select_by_value("upload")
        driver.find_element(By.ID, "emblemFile").send_keys(bad)
        # Said by the field's caption, in the page's language.
        WebDriverWait(driver, 60).until(
            lambda d: d.find_element(By.ID, "message").text.startswith("Emblem: "))
        message = driver.find_element(By.ID, "message").text
        assert "emblem.png" in message, message
        print("constructor page: preview equals orvello-render; bad upload said:", message)
    finally:
        driver.quit()
        service.terminate()
        service.wait(30)
    return 0


if __name__ == "__main__":
    sys.exit(main())
