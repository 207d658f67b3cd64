#pragma once

#include "app/tform1.h"
#include "app/tform2.h"
#include "platform/cp1251.h"
#include "platform/numbers.h"
#include "platform/user_error.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace orvello::testing {

// Pictures held in memory by file name; any other name fails as a missing file does.
class MemoryImages : public ImageSource {
public:
    Bitmap load(const std::string& name) override {
        const auto it = files.find(name);
        if (it == files.end()) throw FileError("Cannot open file \"" + name + "\".");
        return it->second;
    }
    std::map<std::string, Bitmap> files;
};

class ListedFonts : public FontCatalog {
public:
    [[nodiscard]] std::vector<std::string> families() const override {
        return {"Liberation Serif", "DejaVu Sans", "Arial"};
    }
};

// A main window built over in-memory pictures and fonts, under a comma locale.
class FormTest : public ::testing::Test {
protected:
    FormTest() {
        setDecimalSeparator(',');
        images.files["rusgerb.bmp"] = Bitmap(20, 20, kBlack);
        images.files["r1.bmp"] = Bitmap(8, 4, kBlack);
        images.files["banner-ru.bmp"] = Bitmap(504, 89, 0x112233);
        images.files["banner-en.bmp"] = Bitmap(504, 89, 0x445566);
    }
    ~FormTest() override { setDecimalSeparator(','); }

    TForm1& form() {
        if (!form_) form_ = std::make_unique<TForm1>(desktop);
        return *form_;
    }

    MemoryImages images;
    ListedFonts fonts;
    int programEnded = 0;
    Desktop desktop{images, fonts, [this] { ++programEnded; }};

private:
    std::unique_ptr<TForm1> form_;
};

} // namespace orvello::testing
