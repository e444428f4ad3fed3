#include "engine/ui/DebugOverlay.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/base/ExceptionText.h"
#include "engine/core/Runtime.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

constexpr float scrollBarWidth = 16.0f;
constexpr float minimumThumb = 12.0f;
constexpr float wheelStep = 40.0f;

Rect intersect(const Rect& a, const Rect& b)
{
    const float left = std::max(a.x, b.x);
    const float top = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width);
    const float bottom = std::min(a.y + a.height, b.y + b.height);
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

bool inside(const Rect& rect, const Vector2& p)
{
    return rect.width > 0.0f && rect.height > 0.0f && rect.contains(p);
}

Rect visible(const DebugCommand& command)
{
    return intersect(command.rect, command.clip);
}

bool isControl(DebugCommandKind kind)
{
    return kind == DebugCommandKind::Button || kind == DebugCommandKind::TextField ||
           kind == DebugCommandKind::ScrollBar;
}

// The code point starting at `i`, and how many bytes it takes (a broken
// sequence counts as one byte).
std::pair<char32_t, std::size_t> codePoint(std::string_view text, std::size_t i)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 1;
    if (i + length > text.size()) {
        length = 1;
    }
    char32_t value = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        value = (value << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    return {value, length};
}

float estimateWidth(std::string_view text, float fontSize)
{
    float width = 0.0f;
    for (std::size_t i = 0; i < text.size();) {
        const auto [value, length] = codePoint(text, i);
        // East Asian scripts are drawn full width.
        width += value >= 0x2E80 ? fontSize : fontSize * 0.5f;
        i += length;
    }
    return width;
}

std::optional<Color> parseColor(std::string_view value)
{
    static const std::pair<std::string_view, Color> names[] = {
        {"red", {1, 0, 0, 1}},           {"green", {0, 0.5f, 0, 1}},     {"blue", {0, 0, 1, 1}},
        {"white", {1, 1, 1, 1}},         {"black", {0, 0, 0, 1}},        {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.647f, 0, 1}},   {"cyan", {0, 1, 1, 1}},         {"magenta", {1, 0, 1, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}}};
    for (const auto& [name, color] : names) {
        if (value == name) {
            return color;
        }
    }
    if (value.empty() || value[0] != '#' || (value.size() != 7 && value.size() != 9)) {
        return std::nullopt;
    }
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t c = 0; c * 2 + 1 < value.size(); ++c) {
        int byte = 0;
        for (std::size_t k = 1 + c * 2; k < 3 + c * 2; ++k) {
            const char h = static_cast<char>(std::tolower(static_cast<unsigned char>(value[k])));
            const int digit = h >= '0' && h <= '9' ? h - '0' : h >= 'a' && h <= 'f' ? h - 'a' + 10 : -1;
            if (digit < 0) {
                return std::nullopt;
            }
            byte = byte * 16 + digit;
        }
        channels[c] = static_cast<float>(byte) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// A stretch of text in one format.
struct Span {
    std::string text;
    Color color;
    float size = 14.0f;
    bool bold = false;
    bool italic = false;
};

// The text cut into spans by its tags; a tag that is not understood stays
// as text, and an end tag without its start is shown too.
std::vector<Span> parseSpans(std::string_view text, const DebugStyle& style)
{
    std::vector<Color> colors{style.textColor};
    std::vector<float> sizes{static_cast<float>(style.fontSize)};
    int bold = 0;
    int italic = 0;
    std::vector<Span> spans;
    std::string current;
    auto flush = [&] {
        if (!current.empty()) {
            spans.push_back({current, colors.back(), sizes.back(), bold > 0, italic > 0});
            current.clear();
        }
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (style.richText && text[i] == '<') {
            const std::size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                const std::string_view tag = text.substr(i + 1, close - i - 1);
                bool known = true;
                if (tag == "b" || tag == "i") {
                    flush();
                    ++(tag == "b" ? bold : italic);
                } else if ((tag == "/b" && bold > 0) || (tag == "/i" && italic > 0)) {
                    flush();
                    --(tag == "/b" ? bold : italic);
                } else if (tag.starts_with("color=") && parseColor(tag.substr(6))) {
                    flush();
                    colors.push_back(*parseColor(tag.substr(6)));
                } else if (tag == "/color" && colors.size() > 1) {
                    flush();
                    colors.pop_back();
                } else if (tag.starts_with("size=") && tag.size() > 5 &&
                           std::all_of(tag.begin() + 5, tag.end(),
                                       [](char c) { return c >= '0' && c <= '9'; })) {
                    flush();
                    sizes.push_back(static_cast<float>(std::stoi(std::string(tag.substr(5)))));
                } else if (tag == "/size" && sizes.size() > 1) {
                    flush();
                    sizes.pop_back();
                } else {
                    known = false;
                }
                if (known) {
                    i = close;
                    continue;
                }
            }
        }
        current += text[i];
    }
    flush();
    return spans;
}

} // namespace

struct DebugOverlay::Line {
    std::vector<DebugTextRun> runs;
    float width = 0.0f;
    float height = 0.0f;
};

DebugStyle DebugStyle::label()
{
    return {};
}

DebugStyle DebugStyle::button()
{
    DebugStyle style;
    style.backgroundColor = {0.3f, 0.3f, 0.3f, 0.9f};
    style.alignment = TextAnchor::MiddleCenter;
    style.padding = 4.0f;
    return style;
}

DebugStyle DebugStyle::box()
{
    DebugStyle style;
    style.backgroundColor = {0.1f, 0.1f, 0.1f, 0.6f};
    style.alignment = TextAnchor::UpperCenter;
    style.padding = 4.0f;
    return style;
}

DebugStyle DebugStyle::textField()
{
    DebugStyle style;
    style.backgroundColor = {0.05f, 0.05f, 0.05f, 0.9f};
    style.alignment = TextAnchor::MiddleLeft;
    style.richText = false;
    style.padding = 3.0f;
    return style;
}

DebugOverlay::DebugOverlay(Runtime& runtime) : runtime_(runtime)
{
    renderHook_ = runtime_.addPhaseHook(FramePhase::Render, [this] { runFrame(); });
}

Log::Registration DebugOverlay::addDrawer(std::function<void()> draw, Lifetime owner)
{
    const std::uint64_t id = nextDrawerId_++;
    drawers_->push_back({id, std::move(draw), std::move(owner)});
    // A registration may outlive the overlay (held past the end of the run).
    return Log::Registration([weak = std::weak_ptr<std::vector<Drawer>>(drawers_), id] {
        if (const auto drawers = weak.lock()) {
            std::erase_if(*drawers, [id](const Drawer& drawer) { return drawer.id == id; });
        }
    });
}

void DebugOverlay::runFrame()
{
    recording_.clear();
    scrolls_.clear();
    const Vector2 screen = screenSize();
    groups_.assign(1, Group{false, {0.0f, 0.0f, screen.x, screen.y}, {0.0f, 0.0f}, 0.0f});
    focusDrawn_ = false;

    std::vector<Drawer>& drawers = *drawers_;
    std::erase_if(drawers, [](const Drawer& drawer) { return drawer.owner.ended(); });
    std::vector<std::uint64_t> ids;
    ids.reserve(drawers.size());
    for (const Drawer& drawer : drawers) {
        ids.push_back(drawer.id);
    }
    for (std::uint64_t id : ids) {
        // A drawer may remove others, or end an owner, from inside its call.
        auto found =
            std::find_if(drawers.begin(), drawers.end(), [id](const Drawer& d) { return d.id == id; });
        if (found == drawers.end() || found->owner.ended()) {
            continue;
        }
        const std::function<void()> draw = found->draw;
        const std::size_t openScrolls = scrolls_.size();
        const std::size_t openGroups = groups_.size();
        try {
            draw();
        } catch (...) {
            Log::error("A debug overlay drawer failed: " + exceptionText(std::current_exception()),
                       "DebugOverlay");
        }
        // What a drawer left open ends with it, so the next one starts on the screen.
        if (scrolls_.size() > openScrolls || groups_.size() > openGroups) {
            Log::warning("A debug overlay drawer left a scroll view, area or group open", "DebugOverlay");
        }
        while (scrolls_.size() > openScrolls) {
            endScrollView();
        }
        groups_.resize(std::min(groups_.size(), openGroups));
    }

    drawn_ = std::move(recording_);
    recording_.clear();
    clicked_.reset();
    typed_.clear();
    scrollTarget_.reset();
    scrollDelta_ = {0.0f, 0.0f};
    const bool escaped = std::find(keys_.begin(), keys_.end(), DebugKey::Escape) != keys_.end();
    keys_.clear();
    if (!focusDrawn_ || escaped) {
        focused_.reset();
    }
}

DebugCommand& DebugOverlay::record(DebugCommandKind kind, const Rect& rect, std::string_view text,
                                   const DebugStyle& style)
{
    DebugCommand command;
    command.kind = kind;
    command.rect = rect;
    command.clip = clip();
    command.text = std::string(text);
    command.style = style;
    recording_.push_back(std::move(command));
    return recording_.back();
}

Rect DebugOverlay::place(const Rect& rect) const
{
    if (scrolls_.empty()) {
        return rect;
    }
    const Vector2 offset = scrolls_.back().offset;
    return {rect.x + offset.x, rect.y + offset.y, rect.width, rect.height};
}

Rect DebugOverlay::clip() const
{
    if (!scrolls_.empty()) {
        return scrolls_.back().clip;
    }
    const Vector2 screen = screenSize();
    return {0.0f, 0.0f, screen.x, screen.y};
}

void DebugOverlay::label(const Rect& rect, std::string_view text, const DebugStyle& style)
{
    record(DebugCommandKind::Label, place(rect), text, style);
}

void DebugOverlay::box(const Rect& rect, std::string_view text, const DebugStyle& style)
{
    record(DebugCommandKind::Box, place(rect), text, style);
}

bool DebugOverlay::button(const Rect& rect, std::string_view text, const DebugStyle& style)
{
    const Rect placed = place(rect);
    DebugCommand& command = record(DebugCommandKind::Button, placed, text, style);
    command.pressed =
        pressed_ && pressed_->rect == placed && pointerAt_ && inside(visible(command), *pointerAt_);
    if (clicked_ && *clicked_ == placed) {
        clicked_.reset();
        return true;
    }
    return false;
}

bool DebugOverlay::textField(const Rect& rect, std::string& text, const DebugStyle& style)
{
    const Rect placed = place(rect);
    const bool focused = focused_ && *focused_ == placed && !focusDrawn_;
    const std::string before = text;
    if (focused) {
        focusDrawn_ = true;
        for (char c : typed_) {
            // One line: line breaks typed or pasted are left out.
            if (c != '\n' && c != '\r') {
                text += c;
            }
        }
        typed_.clear();
        for (DebugKey key : keys_) {
            if (key == DebugKey::Backspace && !text.empty()) {
                std::size_t cut = text.size() - 1;
                while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
                    --cut;
                }
                text.erase(cut);
            }
        }
        std::erase(keys_, DebugKey::Backspace);
    }
    DebugCommand& command = record(DebugCommandKind::TextField, placed, text, style);
    command.focused = focused;
    return text != before;
}

void DebugOverlay::beginScrollView(const Rect& rect, Vector2& scroll, const Rect& content)
{
    const Rect placed = place(rect);
    bool vertical = content.height > rect.height;
    const bool horizontal = content.width > rect.width - (vertical ? scrollBarWidth : 0.0f);
    vertical = content.height > rect.height - (horizontal ? scrollBarWidth : 0.0f);
    const float viewWidth = std::max(0.0f, rect.width - (vertical ? scrollBarWidth : 0.0f));
    const float viewHeight = std::max(0.0f, rect.height - (horizontal ? scrollBarWidth : 0.0f));
    if (scrollTarget_ && *scrollTarget_ == placed) {
        scroll += scrollDelta_;
        scrollTarget_.reset();
    }
    const Vector2 range{std::max(0.0f, content.width - viewWidth),
                        std::max(0.0f, content.height - viewHeight)};
    scroll.x = std::clamp(scroll.x, 0.0f, range.x);
    scroll.y = std::clamp(scroll.y, 0.0f, range.y);

    record(DebugCommandKind::ScrollView, placed, {}, DebugStyle::label());
    if (vertical) {
        DebugCommand& bar =
            record(DebugCommandKind::ScrollBar, {placed.x + viewWidth, placed.y, scrollBarWidth, viewHeight},
                   {}, DebugStyle::box());
        const float thumb = std::max(minimumThumb, viewHeight * viewHeight / content.height);
        const float travel = std::max(0.0f, viewHeight - thumb);
        bar.thumb = {bar.rect.x, placed.y + (range.y > 0.0f ? travel * scroll.y / range.y : 0.0f),
                     scrollBarWidth, std::min(thumb, viewHeight)};
    }
    if (horizontal) {
        DebugCommand& bar =
            record(DebugCommandKind::ScrollBar, {placed.x, placed.y + viewHeight, viewWidth, scrollBarWidth},
                   {}, DebugStyle::box());
        const float thumb = std::max(minimumThumb, viewWidth * viewWidth / content.width);
        const float travel = std::max(0.0f, viewWidth - thumb);
        bar.thumb = {placed.x + (range.x > 0.0f ? travel * scroll.x / range.x : 0.0f), bar.rect.y,
                     std::min(thumb, viewWidth), scrollBarWidth};
    }
    const Rect view{placed.x, placed.y, viewWidth, viewHeight};
    scrolls_.push_back(
        {{placed.x + content.x - scroll.x, placed.y + content.y - scroll.y}, intersect(view, clip())});
}

void DebugOverlay::endScrollView()
{
    if (scrolls_.empty()) {
        Log::warning("endScrollView without a scroll view", "DebugOverlay");
        return;
    }
    scrolls_.pop_back();
    record(DebugCommandKind::EndScrollView, {}, {}, DebugStyle::label());
}

void DebugOverlay::beginArea(const Rect& rect, const DebugStyle& style)
{
    const Rect placed = place(rect);
    if (style.backgroundColor.a > 0.0f) {
        record(DebugCommandKind::Box, placed, {}, style);
    }
    // An area is a view that does not scroll: its content is placed from
    // its corner and cut at its edges.
    record(DebugCommandKind::ScrollView, placed, {}, DebugStyle::label());
    scrolls_.push_back({{placed.x, placed.y}, intersect(placed, clip())});
    const float p = style.padding;
    groups_.push_back(Group{false,
                            {p, p, std::max(0.0f, rect.width - 2 * p), std::max(0.0f, rect.height - 2 * p)},
                            {p, p},
                            0.0f});
}

void DebugOverlay::endArea()
{
    if (groups_.size() > 1) {
        groups_.pop_back();
    }
    endScrollView();
}

Rect DebugOverlay::nextLayoutRect(float width, float height)
{
    Group& group = groups_.back();
    const Rect rect{group.cursor.x, group.cursor.y, width, height};
    if (group.horizontal) {
        group.cursor.x += width;
        group.extent = std::max(group.extent, height);
    } else {
        group.cursor.y += height;
        group.extent = std::max(group.extent, width);
    }
    return rect;
}

void DebugOverlay::beginHorizontal()
{
    const Group& parent = groups_.back();
    const float width = parent.horizontal ? 0.0f : parent.rect.width;
    groups_.push_back(Group{true, {parent.cursor.x, parent.cursor.y, width, 0.0f}, parent.cursor, 0.0f});
}

void DebugOverlay::endHorizontal()
{
    finishGroup();
}

void DebugOverlay::beginVertical(float width)
{
    const Group& parent = groups_.back();
    groups_.push_back(Group{false, {parent.cursor.x, parent.cursor.y, width, 0.0f}, parent.cursor, 0.0f});
}

void DebugOverlay::endVertical()
{
    finishGroup();
}

void DebugOverlay::finishGroup()
{
    if (groups_.size() <= 1) {
        Log::warning("A layout group ended that was not begun", "DebugOverlay");
        return;
    }
    const Group group = groups_.back();
    groups_.pop_back();
    if (group.horizontal) {
        nextLayoutRect(std::max(group.rect.width, group.cursor.x - group.rect.x), group.extent);
    } else {
        nextLayoutRect(group.rect.width, group.cursor.y - group.rect.y);
    }
}

void DebugOverlay::layoutLabel(std::string_view text, const DebugStyle& style)
{
    const Group& group = groups_.back();
    float width = group.rect.width;
    if (group.horizontal) {
        float widest = 0.0f;
        for (const Line& line : shape(text, std::numeric_limits<float>::infinity(), style)) {
            widest = std::max(widest, line.width);
        }
        width = widest + 2 * style.padding;
    }
    const float height = textHeight(text, width, style);
    label(nextLayoutRect(width, height), text, style);
}

Vector2 DebugOverlay::screenSize() const
{
    return runtime_.service<UiSystem>().screen().size();
}

float DebugOverlay::lineHeight(float fontSize)
{
    return std::ceil(fontSize * 1.2f);
}

void DebugOverlay::setTextMeasure(TextMeasure measure)
{
    measure_ = std::move(measure);
}

float DebugOverlay::measure(std::string_view text, float fontSize) const
{
    return measure_ ? measure_(text, fontSize) : estimateWidth(text, fontSize);
}

std::vector<DebugOverlay::Line> DebugOverlay::shape(std::string_view text, float width,
                                                    const DebugStyle& style) const
{
    std::vector<Line> lines(1);
    auto newLine = [&] { lines.emplace_back(); };
    auto put = [&](const Span& span, std::string_view piece, float pieceWidth) {
        Line& line = lines.back();
        if (!line.runs.empty()) {
            DebugTextRun& last = line.runs.back();
            if (last.fontSize == span.size && last.color == span.color && last.bold == span.bold &&
                last.italic == span.italic) {
                last.text += piece;
                line.width += pieceWidth;
                return;
            }
        }
        line.runs.push_back(
            {std::string(piece), {line.width, 0.0f}, span.size, span.color, span.bold, span.italic});
        line.width += pieceWidth;
        line.height = std::max(line.height, lineHeight(span.size));
    };
    for (const Span& span : parseSpans(text, style)) {
        std::size_t i = 0;
        while (i < span.text.size()) {
            const std::string_view rest = std::string_view(span.text).substr(i);
            if (rest[0] == '\n') {
                lines.back().height = std::max(lines.back().height, lineHeight(span.size));
                newLine();
                ++i;
                continue;
            }
            // A word with the spaces before it, so a wrapped line starts at a word.
            const std::size_t wordStart = rest.find_first_not_of(' ');
            const std::size_t wordEnd =
                rest.find_first_of(" \n", wordStart == std::string_view::npos ? rest.size() : wordStart);
            const std::size_t end = std::min(wordEnd, rest.size());
            const std::string_view piece = rest.substr(0, end);
            const float pieceWidth = measure(piece, span.size);
            if (style.wordWrap && !lines.back().runs.empty() && lines.back().width + pieceWidth > width &&
                wordStart < end) {
                newLine();
                const std::string_view word = piece.substr(std::min(wordStart, piece.size()));
                put(span, word, measure(word, span.size));
            } else {
                put(span, piece, pieceWidth);
            }
            i += end;
        }
    }
    for (Line& line : lines) {
        if (line.height == 0.0f) {
            line.height = lineHeight(static_cast<float>(style.fontSize));
        }
    }
    return lines;
}

float DebugOverlay::textHeight(std::string_view text, float width, const DebugStyle& style) const
{
    float height = 2 * style.padding;
    for (const Line& line : shape(text, width - 2 * style.padding, style)) {
        height += line.height;
    }
    return height;
}

std::vector<DebugTextRun> DebugOverlay::layoutText(std::string_view text, const Rect& rect,
                                                   const DebugStyle& style) const
{
    const float p = style.padding;
    const Rect inner{rect.x + p, rect.y + p, std::max(0.0f, rect.width - 2 * p),
                     std::max(0.0f, rect.height - 2 * p)};
    const std::vector<Line> lines = shape(text, inner.width, style);
    float total = 0.0f;
    for (const Line& line : lines) {
        total += line.height;
    }
    const int row = anchorRow(style.alignment);
    const int column = anchorColumn(style.alignment);
    float y = inner.y + (row == 0 ? 0.0f : row == 1 ? (inner.height - total) * 0.5f : inner.height - total);
    std::vector<DebugTextRun> runs;
    for (const Line& line : lines) {
        const float x = inner.x + (column == 0   ? 0.0f
                                   : column == 1 ? (inner.width - line.width) * 0.5f
                                                 : inner.width - line.width);
        for (DebugTextRun run : line.runs) {
            // Smaller text in a taller line sits on the same baseline.
            run.position = {std::round(x + run.position.x),
                            std::round(y + line.height - lineHeight(run.fontSize))};
            runs.push_back(std::move(run));
        }
        y += line.height;
    }
    return runs;
}

bool DebugOverlay::wantsPointer(const Vector2& pixel) const
{
    if (pressed_ || draggedView_) {
        return true;
    }
    return std::any_of(drawn_.begin(), drawn_.end(), [&](const DebugCommand& command) {
        return isControl(command.kind) && inside(visible(command), pixel);
    });
}

bool DebugOverlay::pointerDown(const Vector2& pixel)
{
    pointerAt_ = pixel;
    // The topmost control: the last one drawn.
    const auto hit = std::find_if(drawn_.rbegin(), drawn_.rend(), [&](const DebugCommand& command) {
        return isControl(command.kind) && inside(visible(command), pixel);
    });
    if (hit == drawn_.rend()) {
        focused_.reset();
        return false;
    }
    if (hit->kind == DebugCommandKind::TextField) {
        focused_ = hit->rect;
    } else {
        focused_.reset();
    }
    if (hit->kind == DebugCommandKind::ScrollBar) {
        // The bar belongs to the scroll view just before it.
        const auto view = std::find_if(hit, drawn_.rend(), [](const DebugCommand& command) {
            return command.kind == DebugCommandKind::ScrollView;
        });
        if (view == drawn_.rend()) {
            return true;
        }
        const bool vertical = hit->rect.height > hit->rect.width;
        if (inside(hit->thumb, pixel)) {
            draggedView_ = view->rect;
            dragVertical_ = vertical;
            dragLast_ = pixel;
            const float track = vertical ? hit->rect.height : hit->rect.width;
            const float thumb = vertical ? hit->thumb.height : hit->thumb.width;
            dragScale_ = thumb > 0.0f ? track / thumb : 1.0f;
        } else {
            // A press on the track moves one view's length towards it.
            const float page = vertical ? hit->rect.height : hit->rect.width;
            const bool before = vertical ? pixel.y < hit->thumb.y : pixel.x < hit->thumb.x;
            scrollTarget_ = view->rect;
            (vertical ? scrollDelta_.y : scrollDelta_.x) += before ? -page : page;
        }
        return true;
    }
    pressed_ = *hit;
    return true;
}

void DebugOverlay::pointerMove(const Vector2& pixel)
{
    pointerAt_ = pixel;
    if (draggedView_) {
        const float moved = dragVertical_ ? pixel.y - dragLast_.y : pixel.x - dragLast_.x;
        scrollTarget_ = draggedView_;
        (dragVertical_ ? scrollDelta_.y : scrollDelta_.x) += moved * dragScale_;
        dragLast_ = pixel;
    }
}

void DebugOverlay::pointerUp(const Vector2& pixel)
{
    pointerMove(pixel);
    if (pressed_ && pressed_->kind == DebugCommandKind::Button && inside(visible(*pressed_), pixel)) {
        clicked_ = pressed_->rect;
    }
    pressed_.reset();
    draggedView_.reset();
    pointerAt_.reset();
}

bool DebugOverlay::click(const Vector2& pixel)
{
    const bool hit = pointerDown(pixel);
    pointerUp(pixel);
    return hit;
}

bool DebugOverlay::wheel(const Vector2& pixel, float steps)
{
    // The innermost view: the last one drawn under the pixel.
    const auto view = std::find_if(drawn_.rbegin(), drawn_.rend(), [&](const DebugCommand& command) {
        return command.kind == DebugCommandKind::ScrollView && inside(visible(command), pixel);
    });
    if (view == drawn_.rend()) {
        return false;
    }
    scrollTarget_ = view->rect;
    scrollDelta_.y -= steps * wheelStep;
    return true;
}

void DebugOverlay::typeText(std::string_view text)
{
    if (focused_) {
        typed_ += text;
    }
}

void DebugOverlay::pressKey(DebugKey key)
{
    if (focused_) {
        keys_.push_back(key);
    }
}

} // namespace engine
