#pragma once

// Where the tab control draws a tab's image and caption, and which position
// and style combinations it refuses.

#include "widgets/graphic_controls_logic.h"

#include <string>

namespace zx {

enum TTabPosition { tpTop, tpBottom, tpLeft, tpRight };
enum TTabStyle { tsDefault, tsButtons, tsIE4FlatButtons };
enum TTabJustification { tjLeftText, tjCenterText, tjRightText };
enum TTabDrawStyle { tdDefault, tdOwnerDrawFixed };
enum TDefaultDrawingType { ddNone, ddMode1, ddMode2, ddMode3 };
enum TTabIconJustification { ijLeftIcon, ijRightIcon, ijDefault };

// Flat buttons keep the tabs on top, buttons keep them off the bottom; the
// two names ask the same question for a change of either side.
bool TabPositionAllowed(TTabPosition position, TTabStyle style);
inline bool TabStyleAllowed(TTabStyle style, TTabPosition position) { return TabPositionAllowed(position, style); }

// The rectangle a tab fills: the active one its own, the others extended by
// 2 pixels toward the page.
IntRect TabFillRect(const IntRect& tab, bool active, TTabPosition position);

struct TabContent {
    bool hasImage = false;
    int imageX = 0, imageY = 0;
    int captionX = 0, captionY = 0;
    bool rotated = false; // side tabs write the caption turned by 90 degrees
};

// w, h: caption size; iw, ih: image size (hasImage when the tab has one).
TabContent LayoutTabContent(TDefaultDrawingType mode, TTabPosition position, TTabIconJustification icon, IntRect tab,
                            bool active, int w, int h, bool hasImage, int iw, int ih);

// The tooltip of a tab: its page's hint, or the control's, cut to 80 characters.
std::u16string TabTooltip(const std::u16string& pageHint, const std::u16string& controlHint);

} // namespace zx
