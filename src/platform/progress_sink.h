#pragma once

namespace orvello {

// The stages that report progress in the status line.
enum class Stage {
    Frame,
    RingLines,
    CentrePicture,
    CentreLines,
    PictureLoad,
    Colours,
    Rotation,
    Correction,
    Export,
};

// The stage's text in Russian (english false) or English; "Сохранение печати: "
// is the same in both.
const char* stageText(Stage stage, bool english);

// Where long steps report how far they are: "<stage text><percent>%". Called
// once per glyph or picture pixel, so writing what already shows must cost
// next to nothing.
class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    virtual void write(Stage stage, int percent) = 0;
    virtual void clear() = 0;
};

// Clears the progress line when the work that wrote on it ends, done or
// refused.
class ClearedAtEnd {
public:
    explicit ClearedAtEnd(ProgressSink& progress) : progress_(progress) {}
    ~ClearedAtEnd() { progress_.clear(); }
    ClearedAtEnd(const ClearedAtEnd&) = delete;
    ClearedAtEnd& operator=(const ClearedAtEnd&) = delete;

private:
    ProgressSink& progress_;
};

} // namespace orvello
