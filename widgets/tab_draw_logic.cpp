/*
 * Geometry rules for the tab control, kept as free functions with no shared state: which position
 * and style pairs are accepted, how far a tab's fill reaches, where a tab's image and caption go
 * in each default drawing mode, and the tooltip text. Each function works only from its arguments
 * and returns a value, so the widget code calls them while painting and they can be checked
 * without widgets.
 */
#include "widgets/tab_draw_logic.h"

namespace zx {

// tsDefault accepts every position; tsButtons accepts top, left and right.
bool TabPositionAllowed(TTabPosition position, TTabStyle style)
{
    if (style == tsIE4FlatButtons)
        return position == tpTop;
    if (style == tsButtons)
        return position != tpBottom;
    return true;
}

// Example: an inactive top tab with bottom 20 fills down to 22, reaching 2 pixels toward the page;
// the active tab comes back unchanged.
IntRect TabFillRect(const IntRect& tab, bool active, TTabPosition position)
{
    IntRect r = tab;
    if (active)
        return r;
    switch (position) {
    case tpTop: r.bottom += 2; break;
    case tpBottom: r.top -= 2; break;
    case tpLeft: r.right += 2; break;
    case tpRight: r.left -= 2; break;
    }
    return r;
}

// ddMode1 shrinks the active tab, places the image and takes its room from the caption area, then
// centres the caption. ddMode2 centres both around midpoints without shrinking. ddMode3 centres
// only the caption and never sets hasImage. ddNone returns the defaults with only rotated set.
TabContent LayoutTabContent(TDefaultDrawingType mode, TTabPosition position, TTabIconJustification icon, IntRect tab,
                            bool active, int w, int h, bool hasImage, int iw, int ih)
{
    TabContent c;
    const bool side = position == tpLeft || position == tpRight;
    c.rotated = side;
    int L = tab.left, T = tab.top, R = tab.right, B = tab.bottom;
    if (mode == ddMode1) {
        const IntRect unshrunk = tab;
        // The active tab loses 4 pixels at each end along the row: left and right for top and
        // bottom tabs, top and bottom for side tabs.
        if (active) {
            if (side)
                T += 4, B -= 4;
            else
                L += 4, R -= 4;
        }
        const bool leftIcon = icon == ijLeftIcon;
        if (hasImage) {
            c.hasImage = true;
            switch (position) {
            case tpTop:
                if (leftIcon)
                    c.imageX = L + 2, c.imageY = T + 2, L += iw + 4;
                else
                    c.imageX = R - iw - 2, c.imageY = T + 2, R -= iw + 2;
                // With an image on a top tab, the caption is centred on the image's height: T 0,
                // ih 16, h 12 gives B 16 and captionY (16-0-12)/2+0+2 = 4.
                B = T + ih;
                break;
            case tpBottom:
                if (leftIcon)
                    c.imageX = L + 2, c.imageY = B - ih - 2, L += iw + 4;
                else
                    c.imageX = R - iw - 2, c.imageY = B - ih - 2, R -= iw + 4;
                break;
            case tpLeft:
                if (leftIcon)
                    c.imageX = L + 2, c.imageY = B - ih - 2, B -= iw + 4;
                else
                    c.imageX = L + 2, c.imageY = T + 2, T += iw + 4;
                break;
            case tpRight:
                if (leftIcon)
                    c.imageX = R - iw - 2, c.imageY = T + 2, T += iw + 4;
                else
                    c.imageX = R - iw - 2, c.imageY = B - ih - 2, B -= iw + 4;
                break;
            }
        }
        switch (position) {
        // Example without an image: L 0, R 80, T 0, B 20, w 40, h 12 gives captionX 20 and
        // captionY (20-12)/2+2 = 6.
        case tpTop: c.captionX = L + (R - L - w) / 2, c.captionY = (B - T - h) / 2 + T + 2; break;
        case tpBottom: c.captionX = L + (R - L - w) / 2, c.captionY = B - h - 3; break;
        // Side captions use the unshrunk rectangle, so neither the active inset nor the image
        // offset moves them; h runs across the tab and w along it.
        case tpLeft:
            c.captionX = unshrunk.left + (unshrunk.right - unshrunk.left - h) / 2 + 1;
            c.captionY = unshrunk.bottom - (unshrunk.bottom - unshrunk.top - w) / 2 - 1;
            break;
        case tpRight:
            c.captionX = unshrunk.right - (unshrunk.right - unshrunk.left - h - 1) / 2;
            c.captionY = (unshrunk.bottom - unshrunk.top - w) / 2 + unshrunk.top + 1;
            break;
        }
        return c;
    }
    if (mode == ddMode2) {
        if (hasImage) {
            c.hasImage = true;
            if (!side)
                c.imageX = L + 2, c.imageY = (B + T - ih) / 2, L += iw + 4;
            else if (position == tpLeft)
                c.imageX = (R + L - iw) / 2, c.imageY = B - ih - 2, B -= ih + 4;
            else
                c.imageX = (R + L - iw) / 2, c.imageY = T + 2, T += ih + 4;
        }
        if (!side)
            c.captionX = (R + L - w) / 2, c.captionY = (B + T - h) / 2;
        else if (position == tpLeft)
            c.captionX = (R + L - h) / 2, c.captionY = (w + B + T) / 2;
        else
            c.captionX = (h + R + L) / 2, c.captionY = (B + T - w) / 2;
        return c;
    }
    if (mode == ddMode3) {
        if (!side)
            c.captionX = L + (R - L - w) / 2, c.captionY = (B - (T + h)) / 2 + T + 1;
        else
            c.captionX = L + (R - L - h) / 2, c.captionY = (B - (T + w)) / 2 + T + 1;
    }
    return c;
}

std::u16string TabTooltip(const std::u16string& pageHint, const std::u16string& controlHint)
{
    // The cut counts UTF-16 code units; shorter text is unchanged, and an empty page hint falls
    // back to the control's hint.
    return (pageHint.empty() ? controlHint : pageHint).substr(0, 80);
}

} // namespace zx
