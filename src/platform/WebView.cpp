// The web view: a page's headings and paragraphs as the rows of a list.

#include <gumbo.h>

#include "platform/NativeState.hpp"
#include "platform/Network.hpp"
#include "platform/Node.hpp"
#include "platform/Widgets.hpp"

namespace platform {
namespace {

constexpr double kParagraphGap = 12;
constexpr double kSpinnerSize = 56;
constexpr std::size_t kMaxPageBytes = 1 << 18;
// Limits the recursion of Collect on deeply nested pages.
constexpr int kMaxDepth = 200;

struct Paragraph {
  std::string text;
  bool heading = false;
};

bool IsAnyOf(GumboTag tag, std::initializer_list<GumboTag> tags) { return std::ranges::count(tags, tag) > 0; }

// Turns each run of blanks into one space, also across calls, and drops blanks at the start: " a",
// then "  b", gives "a b". The cast keeps the bytes of non-ASCII letters from counting as blanks.
void AppendWords(std::string& text, std::string_view words) {
  for (const char c : words) {
    const bool blank = static_cast<unsigned char>(c) <= ' ';
    if (!blank || (!text.empty() && text.back() != ' ')) text += blank ? ' ' : c;
  }
}

// Needs at least one paragraph in the list, as text is added to the last one.
void Collect(const GumboNode& node, bool heading, int depth, std::vector<Paragraph>& paragraphs) {
  if (node.type == GUMBO_NODE_TEXT || node.type == GUMBO_NODE_WHITESPACE) {
    paragraphs.back().heading = heading;
    return AppendWords(paragraphs.back().text, node.v.text.text);
  }
  if (node.type != GUMBO_NODE_ELEMENT || depth > kMaxDepth) return;
  const GumboElement& element = node.v.element;
  if (IsAnyOf(element.tag, {GUMBO_TAG_HEAD, GUMBO_TAG_SCRIPT, GUMBO_TAG_STYLE})) return;
  const bool isHeading =
      IsAnyOf(element.tag, {GUMBO_TAG_H1, GUMBO_TAG_H2, GUMBO_TAG_H3, GUMBO_TAG_H4, GUMBO_TAG_H5, GUMBO_TAG_H6});
  const bool isBlock = isHeading || IsAnyOf(element.tag, {GUMBO_TAG_P, GUMBO_TAG_DIV, GUMBO_TAG_LI, GUMBO_TAG_BR,
                                                          GUMBO_TAG_TR, GUMBO_TAG_SECTION, GUMBO_TAG_ARTICLE});
  // A block opens a paragraph before its content and another after it, so a<p>b</p>c gives three.
  // The empty ones this leaves behind are dropped by ReadPage.
  if (isBlock) paragraphs.emplace_back();
  for (unsigned i = 0; i < element.children.length; ++i) {
    // The heading flag is handed down, so that text in an element inside a heading is still styled
    // as one.
    Collect(*static_cast<const GumboNode*>(element.children.data[i]), heading || isHeading, depth + 1, paragraphs);
  }
  if (isBlock) paragraphs.emplace_back();
}

std::vector<Paragraph> ReadPage(const std::string& html) {
  // Only the first 262144 bytes are parsed; the rest of a longer page is not shown.
  GumboOutput* page =
      gumbo_parse_with_options(&kGumboDefaultOptions, html.data(), std::min(html.size(), kMaxPageBytes));
  std::vector<Paragraph> paragraphs(1);
  Collect(*page->root, false, 0, paragraphs);
  // The paragraphs hold copies of the text, so they outlast the parsed tree.
  gumbo_destroy_output(&kGumboDefaultOptions, page);
  std::erase_if(paragraphs, [](const Paragraph& paragraph) { return paragraph.text.empty(); });
  return paragraphs;
}

// Used both to measure a row and to draw it; if the two differed, the text would not fit its row.
TextStyle StyleOf(const Paragraph& paragraph, double width) {
  return {.size = paragraph.heading ? 28.0 : 22.0,
          .colour = paragraph.heading ? Colour{253, 218, 102} : kWhite,
          .ref = Ref::TopLeft,
          .wrapWidth = width,
          .face = paragraph.heading ? Face::Game : Face::System};
}

void ShowPage(const Group& view, Box box, const std::vector<Paragraph>& paragraphs) {
  // Takes away the spinner.
  view.RemoveChildren();
  // The paragraphs are captured by value, since rows are drawn whenever they scroll into view,
  // long after this call. Rows count from 1, the paragraphs from 0.
  const TableView list(view, {.box = box, .onRowRender = [paragraphs, box](const Group& row, int index) {
                                row.AddText(paragraphs[index - 1].text, {},
                                            StyleOf(paragraphs[index - 1], box.Width()));
                              }});
  for (const Paragraph& paragraph : paragraphs) {
    const TextLayout layout = view.Live()->display->fonts.LayOut(paragraph.text, StyleOf(paragraph, box.Width()));
    // Text that is 60 high makes a row of 72, the gap included.
    list.InsertRow(layout.box.height + kParagraphGap);
  }
}

}  // namespace

Object Native::NewWebView(Box box, const std::string& url) {
  const Group view = state_->display.Internals().nativeLayer.AddGroup();
  Spinner(view, box.Centre(), kSpinnerSize).Start();
  // The request is kept among the view's own tasks. A failed one shows a single paragraph that
  // says so in place of the page.
  view.Live()->tasks.push_back(state_->network.Get(url, [view, box](const HttpResponse& response) {
    ShowPage(view, box, response.Succeeded() ? ReadPage(response.body) : std::vector<Paragraph>{{"無法載入網頁"}});
  }));
  return view;
}

}  // namespace platform
