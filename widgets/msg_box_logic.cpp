/*
 * Keeps the message box's captions, language and button list apart from its window, and places the
 * button row. TBtnCaptions holds ten captions and tells its owner when one is set by hand. The
 * owner's SetLanguage and SetCaptions keep language and caption kind consistent, and they call
 * each other under the updating_ guard. NormalizeButtons turns a variant value into kinds, and
 * LayoutMsgButtons computes positions, tab order and width from the given button widths.
 */
#include "widgets/msg_box_logic.h"

#include <cctype>

namespace zx {

std::u16string DefaultCaption(TLanguage language, int index)
{
    static const std::array<const char16_t*, 10> czech{u"&OK",  u"&Storno", u"&Přerušit", u"&Znovu",  u"&Ignorovat",
                                                       u"&Ano", u"&Ne",     u"&Vše",      u"Ne všem", u"Ano všem"};
    static const std::array<const char16_t*, 10> english{u"&OK",  u"&Cancel", u"&Abort", u"&Retry",    u"&Ignore",
                                                         u"&Yes", u"&No",     u"&All",   u"No to all", u"Yes to all"};
    // An index out of range, or the custom language, gives an empty caption.
    if (index < 0 || index > 9 || language == lngCustom)
        return {};
    return language == lngCzech ? czech[static_cast<std::size_t>(index)] : english[static_cast<std::size_t>(index)];
}

namespace {
// Short strings of the forms hold at most 255 characters.
std::u16string Short(const std::u16string& text) { return text.substr(0, 255); }
} // namespace

void TBtnCaptions::SetCaption(int index, const std::u16string& text)
{
    if (index < 0 || index > 9)
        return;
    captions_[static_cast<std::size_t>(index)] = Short(text);
    // The owner goes through SetCaptions(capCustom) to lngCustom, and LoadDefaults returns at once
    // for lngCustom, so the caption just stored survives.
    if (owner_)
        owner_->SetCaptions(capCustom);
}

std::u16string TBtnCaptions::GetCaption(int index) const
{
    return (index < 0 || index > 9) ? std::u16string() : captions_[static_cast<std::size_t>(index)];
}

void TBtnCaptions::StoreCaption(int index, const std::u16string& text)
{
    if (index >= 0 && index <= 9)
        captions_[static_cast<std::size_t>(index)] = Short(text);
}

void TBtnCaptions::LoadDefaults(TLanguage language)
{
    if (language == lngCustom)
        return;
    for (int i = 0; i < 10; ++i)
        captions_[static_cast<std::size_t>(i)] = DefaultCaption(language, i);
}

void TBtnCaptions::AttachOwner(TjdMessageBoxCore* box)
{
    owner_ = box;
    if (!box)
        return;
    // Any caption that differs from the owner language's default switches the owner to custom
    // captions.
    for (int i = 0; i < 10; ++i) {
        if (captions_[static_cast<std::size_t>(i)] != DefaultCaption(box->Language(), i)) {
            box->SetCaptions(capCustom);
            return;
        }
    }
}

namespace {

// Accepts surrounding spaces, one sign and up to 18 digits: " -5 " gives -5, while "", "5x" and
// "+" throw. A 19th digit stops the loop and then fails the end check, so the value never
// overflows.
long long ToInteger(const BtnVariantItem& item)
{
    if (const auto* number = std::get_if<long long>(&item))
        return *number;
    const std::string& text = std::get<std::string>(item);
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    const std::size_t digitsStart = i;
    long long value = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && i - digitsStart < 18)
        value = value * 10 + (text[i++] - '0');
    const std::size_t digitsEnd = i;
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (digitsEnd == digitsStart || i != text.size())
        throw EMessageBox("Hodnota předaná do vlastnosti Buttons musí být typu TBtn nebo pole TBtn.");
    return negative ? -value : value;
}

} // namespace

std::vector<std::uint8_t> NormalizeButtons(const BtnVariant& value)
{
    std::vector<BtnVariantItem> items;
    if (const auto* array = std::get_if<std::vector<BtnVariantItem>>(&value))
        items = *array;
    else if (const auto* number = std::get_if<long long>(&value))
        items.push_back(*number);
    else
        items.push_back(std::get<std::string>(value));
    std::vector<std::uint8_t> buttons;
    buttons.reserve(items.size());
    for (const BtnVariantItem& item : items)
        buttons.push_back(static_cast<std::uint8_t>(ToInteger(item) & 0xFF));
    return buttons;
}

TjdMessageBoxCore::TjdMessageBoxCore()
{
    // The language is set before the captions are attached, so the attach finds Czech defaults
    // everywhere and the kind stays capDefault.
    SetLanguage(lngCzech);
    captions_.AttachOwner(this);
    SetButtons(static_cast<long long>(msgOK));
}

// Copies without notifying, so the language and caption kind stay as they are.
void TjdMessageBoxCore::SetBtnCaptions(const TBtnCaptions& value)
{
    for (int i = 0; i < 10; ++i)
        captions_.StoreCaption(i, value.GetCaption(i));
}

void TjdMessageBoxCore::SetLanguage(TLanguage value)
{
    // A nested call from SetCaptions only records the value; the outer call loads the captions.
    if (updating_) {
        language_ = value;
        return;
    }
    updating_ = true;
    // Leaving the custom language drops custom captions. Entering it marks them custom, and
    // LoadDefaults(lngCustom) then keeps the current captions.
    if (value != lngCustom && captionsKind_ == capCustom)
        SetCaptions(capDefault);
    if (value == lngCustom && captionsKind_ == capDefault)
        SetCaptions(capCustom);
    language_ = value;
    captions_.LoadDefaults(value);
    updating_ = false;
}

void TjdMessageBoxCore::SetCaptions(TCaptions value)
{
    if (updating_) {
        captionsKind_ = value;
        return;
    }
    updating_ = true;
    if (value == capCustom && language_ != lngCustom)
        SetLanguage(lngCustom);
    // Returning to default captions from the custom language picks Czech.
    if (value == capDefault && language_ == lngCustom)
        SetLanguage(lngCzech);
    captionsKind_ = value;
    captions_.LoadDefaults(language_);
    updating_ = false;
}

void TjdMessageBoxCore::SetMinWidth(int value)
{
    // Values below 180 become 180; a value equal to the current one is skipped.
    if (value != minWidth_)
        minWidth_ = value < 180 ? 180 : value;
}

void TjdMessageBoxCore::SetButtons(const BtnVariant& value)
{
    buttons_ = NormalizeButtons(value);
}

int MsgButtonWidth(int textWidth, int buttonMinWidth)
{
    // 20 pixels of padding: with a minimum of 75, a 56-pixel caption gives 76 and a 50-pixel
    // caption gives 75.
    return textWidth > buttonMinWidth - 20 ? textWidth + 20 : buttonMinWidth;
}

MsgBoxLayout LayoutMsgButtons(const std::vector<std::uint8_t>& entries, const std::vector<int>& widths, int minWidth,
                              TBtnAlign align, int defaultButton)
{
    MsgBoxLayout layout;
    layout.lefts.assign(entries.size(), -1);
    layout.tabOrder.assign(entries.size(), -1);
    // x ends as the row width, including the trailing 8. For {OK, gap, Cancel} at width 75 each,
    // OK sits at 8 and Cancel at 99, and x becomes 182. Centred in 200, the offset 9 moves them to
    // 17 and 108.
    int x = 8;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i] == msgNone) {
            x += 8;
            continue;
        }
        // If the default kind appears more than once, the last one is used.
        if (entries[i] == defaultButton)
            layout.defaultIndex = static_cast<int>(i);
        layout.lefts[i] = x;
        x += (i < widths.size() ? widths[i] : 0) + 8;
    }
    int offset = 0;
    if (align == baCenter)
        offset = (minWidth - x) / 2;
    else if (align == baRight)
        offset = minWidth - x;
    // A negative offset, for a row wider than minWidth, is not applied; clientWidth then becomes
    // x.
    if (offset > 0 && !entries.empty())
        for (int& left : layout.lefts)
            if (left >= 0)
                left += offset;
    int order = 0;
    // Tab order starts at the default button and wraps. With default index 2 in {OK, Cancel, Yes},
    // Yes gets 0, OK gets 1 and Cancel gets 2.
    const std::size_t start = layout.defaultIndex > 0 ? static_cast<std::size_t>(layout.defaultIndex) : 0;
    for (std::size_t i = start; i < entries.size(); ++i)
        if (entries[i] != msgNone)
            layout.tabOrder[i] = order++;
    for (std::size_t i = 0; i < start; ++i)
        if (entries[i] != msgNone)
            layout.tabOrder[i] = order++;
    layout.clientWidth = x > minWidth ? x : minWidth;
    return layout;
}

} // namespace zx
