#pragma once

// The message box with custom button captions without its window: button
// kinds, the caption set with its language rules, the button list as a window
// hands it over, and the placement of the buttons.

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace zx {

enum TBtn : std::uint8_t {
    msgOK, msgCancel, msgAbort, msgRetry, msgIgnore, msgYes, msgNo, msgAll, msgNoToAll, msgYesToAll, msgNone
};
enum TMsgType { mtCritical, mtQuestion, mtExclamation, mtInfo };
enum TBtnAlign { baLeft, baCenter, baRight };
enum TCaptions { capDefault, capCustom };
enum TLanguage { lngCzech, lngEnglish, lngCustom };

class EMessageBox : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The default caption of a button kind in Czech or English.
std::u16string DefaultCaption(TLanguage language, int index);

class TjdMessageBoxCore;

// Ten captions, one per button kind msgOK .. msgYesToAll.
class TBtnCaptions {
public:
    explicit TBtnCaptions(TLanguage language = lngCzech) { LoadDefaults(language); }

    // Stores a caption and turns the attached box to custom captions.
    void SetCaption(int index, const std::u16string& text);
    std::u16string GetCaption(int index) const;
    // Stores without telling anybody.
    void StoreCaption(int index, const std::u16string& text);
    void LoadDefaults(TLanguage language);
    void AttachOwner(TjdMessageBoxCore* box);

private:
    std::array<std::u16string, 10> captions_;
    TjdMessageBoxCore* owner_ = nullptr;
};

// A value for the button list as a window hands it over: one kind, a text
// that should name one, or an array of those.
using BtnVariantItem = std::variant<long long, std::string>;
using BtnVariant = std::variant<long long, std::string, std::vector<BtnVariantItem>>;

// The button list a value stands for; EMessageBox when an element does not
// convert to an integer.  Each element keeps its low byte.
std::vector<std::uint8_t> NormalizeButtons(const BtnVariant& value);

// The properties of the box and the rules that tie captions and language.
class TjdMessageBoxCore {
public:
    TjdMessageBoxCore();
    virtual ~TjdMessageBoxCore() = default;
    TjdMessageBoxCore(const TjdMessageBoxCore&) = delete;
    TjdMessageBoxCore& operator=(const TjdMessageBoxCore&) = delete;

    TBtnCaptions& BtnCaptions() { return captions_; }
    const TBtnCaptions& BtnCaptions() const { return captions_; }
    void SetBtnCaptions(const TBtnCaptions& value);
    TCaptions Captions() const { return captionsKind_; }
    void SetCaptions(TCaptions value);
    TLanguage Language() const { return language_; }
    void SetLanguage(TLanguage value);
    int MinWidth() const { return minWidth_; }
    void SetMinWidth(int value);
    const std::vector<std::uint8_t>& Buttons() const { return buttons_; }
    void SetButtons(const BtnVariant& value);

    int ButtonMinWidth = 75;
    TBtnAlign ButtonsAlign = baCenter;
    TBtn CancelButton = msgOK;
    TBtn DefaultButton = msgOK;
    TMsgType MessageType = mtCritical;

private:
    TBtnCaptions captions_{lngCzech};
    bool updating_ = false;
    TCaptions captionsKind_ = capDefault;
    TLanguage language_ = lngCzech;
    int minWidth_ = 180;
    std::vector<std::uint8_t> buttons_{msgOK};
};

// Width of a button whose caption is textWidth pixels wide.
int MsgButtonWidth(int textWidth, int buttonMinWidth);

struct MsgBoxLayout {
    std::vector<int> lefts;    // per list entry; -1 for a gap (msgNone)
    std::vector<int> tabOrder; // per list entry; -1 for a gap
    int defaultIndex = -1;     // list index of the default button
    int clientWidth = 0;
};

// Places the button row: widths per entry (ignored for gaps), from x = 8 with
// 8 pixels between buttons and 8 more for each gap, shifted by the alignment.
MsgBoxLayout LayoutMsgButtons(const std::vector<std::uint8_t>& entries, const std::vector<int>& widths, int minWidth,
                              TBtnAlign align, int defaultButton);

} // namespace zx
