/*
 * Reads a seal order from JSON into a plain struct, then plays that struct into the main window's
 * controls. Reading stops at the first bad field with an InputError in English and Russian;
 * top-level fields that are absent or null take their defaults, and keys it does not ask for are
 * ignored. Applying sets values, clicks a tool and sends mouse events instead of writing the
 * design's data directly, so the window's own handling does the work. The two halves share nothing
 * but the SealOrder, whose limits are checked while reading and not again while applying.
 */
#include "app/seal_order.h"

#include "app/main_window.h"
#include "paramfile/base64.h"
#include "platform/image_reader.h"
#include "platform/numbers.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

namespace orvello {

namespace {

using Json = nlohmann::json;

// Far more than a ring or a line of a seal can show.
constexpr std::size_t kMostOrderTextBytes = 1000;

// Puts the field's name in front of both texts. Being [[noreturn]], it also lets outlineNamed end
// on a call to it without returning a value.
[[noreturn]] void refuse(const std::string& field, const std::string& english,
                         const std::string& russian) {
    throw InputError(field, field + ": " + english, field + ": " + russian);
}

// Treats a null member like an absent one. The pointer leads into the object itself, so it is
// valid only while that JSON value lives.
const Json* member(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

// An absent text comes back empty, so callers cannot tell it from "" and give both the same
// default. The limit counts UTF-8 bytes, not letters: 1000 bytes hold 500 Russian letters.
std::string text(const Json& object, const char* key, const std::string& field) {
    const Json* value = member(object, key);
    if (value == nullptr) return {};
    if (!value->is_string()) refuse(field, "must be text.", "должно быть текстом.");
    std::string s = value->get<std::string>();
    if (s.size() > kMostOrderTextBytes) refuse(field, "is too long.", "слишком длинный текст.");
    return s;
}

// Both ends of the range are allowed. The value for an absent field is returned as it is, without
// a range check.
int integer(const Json& object, const char* key, int lowest, int highest, int absent) {
    const Json* value = member(object, key);
    if (value == nullptr) return absent;
    const std::string range = std::to_string(lowest) + ".." + std::to_string(highest);
    // The range is checked on the JSON number before it becomes an int. Converted first,
    // 4294967336 could wrap round to 40 and pass. A number written as 40.0 is refused too, since
    // JSON parsing makes it a floating value.
    if (!value->is_number_integer() || *value < lowest || *value > highest)
        refuse(key, "must be a whole number in " + range + ".",
               "должно быть целым числом от " + std::to_string(lowest) + " до " +
                   std::to_string(highest) + ".");
    return value->get<int>();
}

SealOrder::Outline outlineNamed(const Json& order) {
    static constexpr std::pair<const char*, SealOrder::Outline> kNames[] = {
        {"circle", SealOrder::Outline::Circle},
        {"ellipse", SealOrder::Outline::Ellipse},
        {"rectangle", SealOrder::Outline::Rectangle},
        {"triangle", SealOrder::Outline::Triangle},
        {"hexagon", SealOrder::Outline::Hexagon}};
    const std::string name = text(order, "outline", "outline");
    if (name.empty()) return SealOrder::Outline::Circle;
    // Names must match exactly, letter case included: "Circle" is refused.
    for (const auto& [known, outline] : kNames)
        if (name == known) return outline;
    refuse("outline", "must be circle, ellipse, rectangle, triangle or hexagon.",
           "должно быть circle, ellipse, rectangle, triangle или hexagon.");
}

// "#rrggbb" as the seal's colour word 0x00BBGGRR.
std::uint32_t inkNamed(const Json& order) {
    const std::string name = text(order, "ink", "ink");
    if (name.empty()) return 0;
    // The length is tested first, so name[0] exists when it is read. Six checked hex digits also
    // mean that stoul below can neither throw nor overflow 32 bits.
    const bool hex =
        name.size() == 7 && name[0] == '#' && std::all_of(name.begin() + 1, name.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        });
    if (!hex) refuse("ink", "must be a colour as #rrggbb.", "должно быть цветом вида #rrggbb.");
    const auto rgb = static_cast<std::uint32_t>(std::stoul(name.substr(1), nullptr, 16));
    // Swaps the outer bytes and leaves green in place: "#1A2B3C" becomes 0x003C2B1A.
    return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
}

// The field has three forms. Absent or null leaves the emblem on with no bytes, a boolean sets
// just the switch, and an object brings a picture while the switch keeps its default of true.
void readEmblem(const Json& order, SealOrder& o) {
    const auto found = order.find("emblem");
    if (found == order.end() || found->is_null()) return; // the program's own emblem
    if (found->is_boolean()) {
        o.emblem = found->get<bool>();
        return;
    }
    if (!found->is_object())
        refuse("emblem", "must be true, false or a picture {name, data}.",
               "должно быть true, false или картинкой {name, data}.");
    o.emblemName = text(*found, "name", "emblem.name");
    const Json* data = member(*found, "data");
    auto bytes =
        data != nullptr && data->is_string() ? fromBase64(data->get<std::string>()) : std::nullopt;
    // Data that is missing, not a string, not decodable or empty all end here, so past this point
    // the bytes hold something. applySealOrder relies on that: it takes empty bytes to mean that
    // no picture was sent.
    if (!bytes || bytes->empty())
        refuse("emblem.data", "must be the picture file in base64.",
               "должно быть файлом картинки в base64.");
    // Measured after decoding, so the limit applies to the picture file itself and not to its
    // base64 text, which is about a third longer.
    if (bytes->size() > kMostPictureFileBytes)
        refuse("emblem.data", "is larger than any picture a design takes.",
               "больше любой картинки, которую берёт дизайн.");
    if (o.emblemName.empty()) o.emblemName = "emblem";
    o.emblemBytes = std::move(*bytes);
}

} // namespace

SealOrder readSealOrder(std::span<const std::uint8_t> json) {
    // The last argument turns off the parser's exceptions. Malformed JSON then comes back as a
    // discarded value and is refused as an InputError like any other bad order.
    const Json order = Json::parse(json.begin(), json.end(), nullptr, false);
    if (order.is_discarded() || !order.is_object())
        refuse("order", "is not a JSON object.", "не объект JSON.");
    SealOrder o;
    if (const Json* rings = member(order, "rings")) {
        // This bound keeps the index below inside o.rings. A shorter list is fine: the remaining
        // rings stay empty.
        if (!rings->is_array() || rings->size() > o.rings.size())
            refuse("rings", "must be a list of at most 3 rings.",
                   "должно быть списком не более чем из 3 колец.");
        for (std::size_t i = 0; i < rings->size(); ++i) {
            // Field names count from one, so the first ring is reported as "rings[1]".
            const std::string field = "rings[" + std::to_string(i + 1) + "]";
            if (!(*rings)[i].is_object())
                refuse(field, "must be {upper, lower}.", "должно быть {upper, lower}.");
            o.rings[i] = {text((*rings)[i], "upper", field + ".upper"),
                          text((*rings)[i], "lower", field + ".lower")};
        }
    }
    if (const Json* centre = member(order, "centre")) {
        if (!centre->is_array() || centre->size() > o.centre.size())
            refuse("centre", "must be a list of at most 3 lines.",
                   "должно быть списком не более чем из 3 строк.");
        for (std::size_t i = 0; i < centre->size(); ++i) {
            const std::string field = "centre[" + std::to_string(i + 1) + "]";
            // A null line is refused here, unlike a ring's null "upper", which reads as empty. An
            // order that skips a line sends "" in its place.
            if (!(*centre)[i].is_string()) refuse(field, "must be text.", "должно быть текстом.");
            o.centre[i] = (*centre)[i].get<std::string>();
            if (o.centre[i].size() > kMostOrderTextBytes)
                refuse(field, "is too long.", "слишком длинный текст.");
        }
    }
    o.outline = outlineNamed(order);
    o.sizeMm = integer(order, "sizeMm", 20, 160, 40);
    o.frame = integer(order, "frame", 0, 4, 1);
    const std::string layout = text(order, "layout", "layout");
    if (!layout.empty() && layout != "today" && layout != "classic")
        refuse("layout", "must be today or classic.", "должно быть today или classic.");
    o.classic = layout == "classic";
    o.ink = inkNamed(order);
    readEmblem(order, o);
    return o;
}

namespace {

// The outline drawn with its tool, then given its radii in millimetres as
// typed into the shape page: a round seal nearly fills its square, the
// others keep the proportions stamp makers use.
void applyOutline(MainWindow& form, const SealOrder& order) {
    ShapePage& shape = form.shapePage;
    struct Kind {
        ui::Button& tool;
        double heightRatio;
        int sides;
    };
    // The rows follow the order of Outline's enumerators, because the enumerator's number is the
    // index. Triangle and hexagon share the polygon tool and differ in their sides; the other rows
    // carry 3 merely as a filler.
    const Kind kinds[] = {{shape.circleToolButton, 1, 3},
                          {shape.ellipseToolButton, 0.7, 3},
                          {shape.rectangleToolButton, 0.6, 3},
                          {shape.polygonToolButton, 1, 3},
                          {shape.polygonToolButton, 1, 6}};
    const Kind& kind = kinds[static_cast<int>(order.outline)];
    // The sides are set and the tool is clicked before the mouse events, so the shape is drawn
    // with both already chosen.
    shape.polygonSidesSpin.setValue(kind.sides);
    kind.tool.click();
    shape.contourViewImage.mouseMove(110, 90);
    shape.contourViewImage.mouseUp(ui::MouseButton::Left, 110, 90);
    // For 40 mm the radius is 19.1; an ellipse's vertical radius is 19.1 * 0.7 = 13.37, typed as
    // 13.4.
    const double radius = 0.4775 * order.sizeMm;
    shape.radiusXEdit.setText(formatDecimal(roundTenth(radius)));
    shape.radiusYEdit.setText(formatDecimal(roundTenth(radius * kind.heightRatio)));
    // Both texts are in place before either field is left, so the handling of the first exit does
    // not meet an old value in the second.
    shape.radiusXEdit.exit();
    shape.radiusYEdit.exit();
}

} // namespace

void applySealOrder(MainWindow& form, const SealOrder& order) {
    // The size goes first, so the outline is drawn and given its radii on a seal that already has
    // the ordered size.
    form.shapePage.sealSizeMmSpin.setValue(order.sizeMm);
    applyOutline(form, order);
    ui::Edit* upper[] = {&form.ringLinesPage.ringUpperText1Edit,
                         &form.ringLinesPage.ringUpperText2Edit,
                         &form.ringLinesPage.ringUpperText3Edit};
    ui::Edit* lower[] = {&form.ringLinesPage.ringLowerText1Edit,
                         &form.ringLinesPage.ringLowerText2Edit,
                         &form.ringLinesPage.ringLowerText3Edit};
    ui::Edit* centre[] = {&form.centrePage.centreText1Edit, &form.centrePage.centreText2Edit,
                          &form.centrePage.centreText3Edit};
    // One index serves rings and centre lines because both arrays hold three. Empty strings are
    // written as well, which clears the start design's own texts.
    for (std::size_t i = 0; i < order.rings.size(); ++i) {
        upper[i]->setText(order.rings[i].upper);
        lower[i]->setText(order.rings[i].lower);
        centre[i]->setText(order.centre[i]);
    }
    form.ringParamsPage.ringClassicLayoutCheck.setChecked(order.classic);
    // Zero is no preset, so it is expressed as a frame of no thickness. For 1 to 4 the stepper's
    // position must be set before its handler is called.
    if (order.frame == 0) {
        form.shapePage.frameThicknessEdit.setText("0");
    } else {
        form.shapePage.framePresetStepper.setPosition(order.frame);
        form.shapePage.onFramePresetStepped();
    }
    form.centrePage.emblemEnabledCheck.setChecked(order.emblem);
    if (order.emblem && !order.emblemBytes.empty()) {
        try {
            // A picture that cannot be loaded is reported as a bad order field, not as a file
            // failure. The controls set above keep their new values when this throws, and the ink
            // sliders are not yet touched.
            form.centrePage.loadEmblem(order.emblemName, order.emblemBytes);
        } catch (const FileError& e) {
            throw InputError("emblem.data", std::string("emblem.data: ") + e.what(),
                             "emblem.data: " + e.russian());
        }
    }
    // Red sits in the lowest byte, as inkNamed packs it: 0x003C2B1A sets the sliders to 26, 43 and
    // 60.
    form.createPage.inkRedSlider.setPosition(static_cast<int>(order.ink & 0xFF));
    form.createPage.inkGreenSlider.setPosition(static_cast<int>((order.ink >> 8) & 0xFF));
    form.createPage.inkBlueSlider.setPosition(static_cast<int>((order.ink >> 16) & 0xFF));
}

} // namespace orvello
