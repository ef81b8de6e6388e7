#pragma once

// How wide a window must be for what it shows: a message box as wide as its
// text up to a share of the screen (a short line of a few words each is hard
// to read), and any window as wide as its whole title.

#include <QString>

class QFontMetrics;
class QWidget;

namespace zx::platform {

// Share of the screen's width a message text may take before it wraps.
inline constexpr double kMessageScreenShare = 0.6;

// Width of the message's text laid out in a box on a screen `screenWidth`
// wide: its longest line, but no more than the screen's share less
// `besideText` (icon and margins of the box).
int MessageTextWidth(const QFontMetrics& metrics, const QString& text, int screenWidth, int besideText);

// Width of the available area of the screen the widget is on (1366 without
// a screen).
int ScreenWidthOf(const QWidget* widget);

// The least width a top-level window needs for its whole title in the title
// bar (the bold title text beside the bar's icon and buttons).
int TitleBarWidth(const QString& title);

// Widens every top-level window and dialog, as it is shown or its title
// changes, to its whole title (never beyond the screen).  Installed once for
// the application.
void InstallTitleWidthRule();

} // namespace zx::platform
