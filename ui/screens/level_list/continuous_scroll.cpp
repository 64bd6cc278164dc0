#include "ui/screens/level_list/continuous_scroll.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/assets/describe.h"
#include "engine/device/keyboard.h"
#include "engine/device/screen.h"
#include "engine/gui/scroll_view.h"

namespace game {
namespace {

using engine::Anchors;
using engine::RectTransform;
using engine::Vec2;

constexpr int kSpareRows = 2;

}  // namespace

void ContinuousScroll::Describe(engine::Schema<ContinuousScroll>& schema) {
    schema.Field("levelElementTemplate", &ContinuousScroll::levelElementTemplate);
    schema.Field("scrollRect", &ContinuousScroll::scrollRect);
    schema.Field("content", &ContinuousScroll::content);
    schema.Field("spacing", &ContinuousScroll::spacing);
    schema.Field("borderTopBot", &ContinuousScroll::borderTopBot);
    schema.Field("portraitColumnCount", &ContinuousScroll::portraitColumnCount);
    schema.Field("landscapeColumnCount", &ContinuousScroll::landscapeColumnCount);
    schema.Field("elementsTotalCount", &ContinuousScroll::elementsTotalCount);
}

bool ContinuousScroll::isVertical() const {
    return !scrollRect->IsHorizontal();
}

void ContinuousScroll::Initialize() {
    elements.Clear();
    FollowOrientation();
    lastColumnCount = columnCount;
    Init();
    forceUpdate = true;
    OnFrame();
}

void ContinuousScroll::Init() {
    if (std::exchange(init, true)) return;

    const Vec2 origin = isVertical() ? Vec2(0.5f, 1) : Vec2(0, 0.5f);
    content->SetPivot(origin);
    content->SetAnchors(isVertical() ? Anchors{{0, 1}, {1, 1}} : Anchors{{0, 0}, {0, 1}});
    content->SetExtraSize({});
    content->SetAnchoredPosition({});
    RectTransform::Of(levelElementTemplate->object()).SetAnchors({origin, origin});

    EnsureElementCount();
    TryPlaceElements(true);
}

void ContinuousScroll::OnEnabled() {
    if (!init) return;

    const int levelIdx = getStartElementIdx ? getStartElementIdx() : 0;
    const float rows = static_cast<float>(levelIdx - (isVertical() ? portraitColumnCount : landscapeColumnCount)) /
                       static_cast<float>(isVertical() ? columnCount : landscapeColumnCount);
    const Vec2 now = content->AnchoredPosition();
    content->SetAnchoredPosition(isVertical() ? Vec2(now.x, borderTopBot.x + rows * Pitch().y)
                                              : Vec2(borderTopBot.x - rows * Pitch().x, now.y));
    forceUpdate = true;
    OnFrame();
}

void ContinuousScroll::OnFrame() {
    if (!init) return;
    const bool hasTurned = FollowOrientation();
    TryPlaceElements(std::exchange(forceUpdate, false) || hasTurned ||
                     engine::Keyboard::WasPressed(engine::Key::Space));
}

bool ContinuousScroll::FollowOrientation() {
    const bool wasLandscape = std::exchange(isLandscape, engine::screen::Width() > engine::screen::Height());
    columnCount = isLandscape ? landscapeColumnCount : portraitColumnCount;
    return wasLandscape != isLandscape;
}

void ContinuousScroll::SetContentSize() {
    const int rows = columnCount > 0 ? elementsTotalCount / columnCount : 0;
    const Vec2 size = Vec2(borderTopBot.x + borderTopBot.y) + ElementSize() + Pitch() * static_cast<float>(rows);
    isVertical() ? content->SetHeight(size.y) : content->SetWidth(size.x);
}

void ContinuousScroll::EnsureElementCount() {
    const Vec2 inView = scrollRect->rectTransform().Size() / ElementSize();
    const int rows = static_cast<int>(std::ceil(std::max(inView.x, inView.y)));
    elements.Resize(*levelElementTemplate, (rows + kSpareRows) * columnCount);
}

void ContinuousScroll::TryPlaceElements(bool force) {
    const int pooled = elements.Count();
    EnsureElementCount();
    const bool isRearranged = std::exchange(lastColumnCount, columnCount) != columnCount || pooled != elements.Count();
    const int start = FirstRowInView() * columnCount;
    if (std::exchange(lastStartIdx, start) == start && !force && !isRearranged) return;

    for (int k = 0; k < elements.Count(); ++k) {
        const int index = start + k;
        engine::Object& button = elements[k].object();
        button.SetActive(index <= elementsTotalCount);
        if (!button.IsActive()) continue;
        elements[k].Setup(index, [this, index] { ClickedLevel(index); });
        RectTransform::Of(button).SetAnchoredPosition(PlaceOf(index));
        button.SetName(fmt::format("LevelButton_{}", index + 1));
    }
    SetContentSize();
}

int ContinuousScroll::FirstRowInView() const {
    const Vec2 scrolled = content->AnchoredPosition();
    const float rows = isVertical() ? (scrolled.y - borderTopBot.x) / Pitch().y
                                    : (borderTopBot.x - scrolled.x - 2 * ElementSize().x) / Pitch().x;
    return std::max(0, static_cast<int>(std::floor(rows)));
}

Vec2 ContinuousScroll::PlaceOf(int index) const {
    const int row = index / columnCount;
    const float column = static_cast<float>(index % columnCount) - static_cast<float>(columnCount - 1) / 2;
    const Vec2 along = Vec2(borderTopBot.x) + ElementSize() / 2.0f + Pitch() * static_cast<float>(row);
    const Vec2 across = Pitch() * column;
    return isVertical() ? Vec2(across.x, -along.y) : Vec2(along.x, -across.y);
}

Vec2 ContinuousScroll::ElementSize() const {
    return RectTransform::Of(levelElementTemplate->object()).Size();
}

}  // namespace game
