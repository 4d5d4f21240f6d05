// Where the screen's parts lie: the content's size, the bars above and below a page, and the sizes that many pages
// share.
#pragma once

constexpr double APP_WIDTH = 600;
constexpr double APP_HEIGHT = 900;
constexpr double TOP_BAR_WIDTH = APP_WIDTH;
constexpr double TOP_BAR_HEIGHT = 149;
constexpr double HELP_INFO_HEIGHT = 54;
constexpr double BTM_TAB_HEIGHT = 95;
/// The height left to a page between the bars.
constexpr double CENTER_VIEWPORT_HEIGHT = APP_HEIGHT - TOP_BAR_HEIGHT - 126;
constexpr double TOP_CONTROL_HEIGHT = 70;
constexpr double LIST_START_OFFSET = -10;
constexpr double RETURN_BTN_WIDTH = 109;
constexpr double PORTRAIT_SIZE = 100;
