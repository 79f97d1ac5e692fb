/*
 * Slides a ring of pages sideways by button, dot, flick or timer. A turn starts from pages lined
 * up on the side they come from, then sets the new page and the target places, and MoveObj carries
 * the pages there over the following frames. While `isMove` is set, no new turn or flick starts;
 * while `isFlick` is set, the pages follow the pointer and the timer is held at zero.
 */
#include "foundation/carousel/PageController.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "foundation/carousel/PageImage.h"
#include "foundation/utility/TransformExtensions.h"

namespace Input = engine::Input;

void PageController::SetLayerRecursively(Node node, int layer) {
    node.Visit([layer](Node each) { each.SetLayer(layer); });
}

void PageController::SetGameObject(std::vector<Node> pages) {
    for (const Node old : view.pageObj) {
        // Pages that are also in the new list survive; the others are destroyed here, so the
        // carousel owns the pages it is given.
        if (old && std::ranges::count(pages, old) == 0) {
            old.Destroy();
        }
    }
    view.pageObj = std::move(pages);
    for (const Node page : view.pageObj) {
        SetLayerRecursively(page, view.slideArea.Layer());
    }
    Init();
}

void PageController::LeftButton() {
    TurnFromRest(ToPrevious, moveTime);
}

void PageController::RightButton() {
    TurnFromRest(ToNext, moveTime);
}

void PageController::JumpPage(int page) {
    if (isMove || page < 0 || page >= pageMax) {
        return;
    }
    // Must come before `nowPage` changes, as the row is laid out around the page being left. The
    // row does not wrap, so a jump from page 4 to page 0 passes the pages between.
    StraightPosition();
    nowPage = page;
    moveTimeSet = moveTime;
    // Fills the targets with the current places, so the loop below has only x to change.
    BeginSlide();
    for (int i = 0; i < pageMax; ++i) {
        targetObjPosList[i].x = pageWight * static_cast<float>(i - page);
    }
}

void PageController::OnFrame() {
    if (!init) {
        Init();
    }
    if (pageMax > 0) {
        // In this order, a turn begun by the timer or a release already moves in the same frame,
        // and FlickCheck sees a turn the timer has just begun.
        AutoMoveCheck();
        FlickCheck();
        MoveObj();
    }
}

void PageController::Init() {
    init = true;
    nowPage = 0;
    pageMax = static_cast<int>(view.pageObj.size());
    halfSize = pageMax / 2;
    isMove = false;
    isFlick = false;
    movetimer = 0;

    const Vec3 halfArea(view.slideArea.Size() / 2.0F, 0);
    slideAreaMin = view.slideArea.LocalPosition() - halfArea;
    slideAreaMax = view.slideArea.LocalPosition() + halfArea;
    DefaltPosition();
    CreateDots();
}

void PageController::CreateDots() {
    for (const Ref<PageImage>& old : std::exchange(pageImageList, {})) {
        old->GetNode().Destroy();
    }
    // The original serves only as a template; each copy is shown once it has its number and place.
    view.pageImage->GetNode().SetActive(false);
    // Centres the row: four dots stand at -1.5, -0.5, 0.5 and 1.5 times the distance.
    const float middle = static_cast<float>(pageMax - 1) / 2;
    for (int page = 0; page < pageMax; ++page) {
        const Ref<PageImage> dot = pageImageList.emplace_back(engine::Copy(view.pageImage, view.pageImageParent));
        dot->pageNumber = page;
        dot->pc = this;
        TransformExtensions::SetLocalPositionX(dot->GetNode(), pageImageDistance * (static_cast<float>(page) - middle));
        dot->GetNode().SetActive(true);
    }
    HighlightDot();
}

void PageController::HighlightDot() const {
    for (const Ref<PageImage>& dot : pageImageList) {
        dot->onImage.SetActive(dot->pageNumber == nowPage);
    }
}

int PageController::Wrap(int page) const {
    // The remainder of a negative number is negative, hence the second step: with five pages, -1
    // gives 4. There must be at least one page.
    return (page % pageMax + pageMax) % pageMax;
}

void PageController::SetPageX(int page, float x) const {
    TransformExtensions::SetLocalPositionX(view.pageObj[page], x);
}

std::vector<Vec3> PageController::PagePositions() const {
    std::vector<Vec3> positions;
    positions.reserve(view.pageObj.size());
    for (const Node page : view.pageObj) {
        positions.push_back(page.LocalPosition());
    }
    return positions;
}

void PageController::DefaltPosition() const {
    // Brings far pages round to the nearer side. With five pages and page 4 in the middle, page 0
    // goes from place -4 to 1.
    const int ring = 2 * halfSize + 1;
    for (int page = 0; page < pageMax; ++page) {
        int place = page - nowPage;
        if (place > halfSize) {
            place -= ring;
        } else if (place < -halfSize) {
            place += ring;
        }
        SetPageX(page, pageWight * static_cast<float>(place));
    }
}

void PageController::StraightRightPosition() const {
    for (int place = 0; place < pageMax; ++place) {
        // With five pages and page 3 in the middle, the row from there to the right is 3, 4, 0, 1,
        // 2.
        SetPageX(Wrap(nowPage + place), pageWight * static_cast<float>(place));
    }
}

void PageController::StraightLeftPosition() const {
    for (int place = 0; place < pageMax; ++place) {
        SetPageX(Wrap(nowPage - place), -pageWight * static_cast<float>(place));
    }
}

void PageController::StraightPosition() const {
    for (int page = 0; page < pageMax; ++page) {
        SetPageX(page, pageWight * static_cast<float>(page - nowPage));
    }
}

void PageController::LineUpFor(Travel travel) const {
    travel == ToNext ? StraightRightPosition() : StraightLeftPosition();
}

void PageController::AutoMoveCheck() {
    const auto isShown = [](Node node) { return node && node.IsActive(); };
    if (!autoMove || isFlick || isMove || std::ranges::any_of(view.autoScrollCancelObject, isShown)) {
        // Starts over rather than pausing, so a full interval passes after a slide, a flick or the
        // closing of a cancelling object.
        autoMoveTimer = 0;
        return;
    }
    autoMoveTimer += Time::Delta();
    if (autoMoveTimer >= autoMoveIntervalTime) {
        autoMoveTimer = 0;
        TurnFromRest(ToNext, autoMoveTime);
    }
}

void PageController::FlickCheck() {
    if (isMove) {
        isFlick = false;
        return;
    }
    const Vec3 point = GetNode().ToLocal({ui::ScreenToCanvas(Input::PointerPosition()), 0});
    // The drag comes before the press, so it starts in the frame after; the release comes last, so
    // the final distance has been applied. A press and release within one frame end as a tap.
    if (isFlick) {
        Drag(point.x - clickPos.x);
    }
    if (Input::PointerPressed()) {
        Press(point);
    }
    if (isFlick && Input::PointerReleased()) {
        Release(point.x - clickPos.x);
    }
}

void PageController::Press(Vec3 point) {
    clickPos = point;
    const bool inside =
        point.x > slideAreaMin.x && point.x < slideAreaMax.x && point.y > slideAreaMin.y && point.y < slideAreaMax.y;
    if (inside && !IsSlideAreaCovered()) {
        isFlick = true;
        DefaltPosition();
        // Gives Release places to return to even when no drag comes in between.
        clickStartPosList = PagePositions();
    }
}

bool PageController::IsSlideAreaCovered() const {
    for (const Node hit : ui::HitsAt(Input::PointerPosition())) {
        if (hit == view.slideArea) {
            return false;
        }
        // SetGameObject gives the pages the slide area's layer, so they do not count as covering
        // it. A hit on another layer does, if it comes before the slide area.
        if (hit.Layer() != view.slideArea.Layer()) {
            return true;
        }
    }
    return false;
}

void PageController::Drag(float distance) {
    // Lined up afresh in each frame, so that crossing the starting point brings the neighbours to
    // the other side. It also means the distance is added to resting places and does not pile up.
    LineUpFor(distance < 0 ? ToNext : ToPrevious);
    clickStartPosList = PagePositions();
    for (const Node page : view.pageObj) {
        TransformExtensions::AddLocalPositionX(page, distance);
    }
}

void PageController::Release(float distance) {
    isFlick = false;
    if (std::abs(distance) > tapRenge) {
        Turn(distance < 0 ? ToNext : ToPrevious, moveTime);
    } else {
        BeginSlide();
        // Has to follow BeginSlide, which overwrites the targets with the current places.
        targetObjPosList = clickStartPosList;
    }
}

void PageController::TurnFromRest(Travel travel, float seconds) {
    if (!isMove && pageMax > 0) {
        // Done before Turn changes `nowPage`. Release goes to Turn directly, because lining up
        // again would undo the drag.
        LineUpFor(travel);
        Turn(travel, seconds);
    }
}

void PageController::Turn(Travel travel, float seconds) {
    // The page number runs against the travel, so the travel is subtracted. SetStartTargetPos
    // relies on the new number.
    nowPage = Wrap(nowPage - travel);
    moveTimeSet = seconds;
    SetStartTargetPos(travel);
}

void PageController::SetStartTargetPos(Travel travel) {
    BeginSlide();
    // The page that leaves ends one place beyond the middle, unless it is the only one and so also the page that comes.
    const int firstPlace = pageMax > 1 ? -1 : 0;
    for (int place = firstPlace; place < firstPlace + pageMax; ++place) {
        const int offset = -travel * place;
        // Going from page 0 to 1 of five, pages 0 to 4 start at places 0 to 4 and end at -1 to 3,
        // each one place to the left.
        targetObjPosList[Wrap(nowPage + offset)].x = pageWight * static_cast<float>(offset);
    }
}

void PageController::BeginSlide() {
    isMove = true;
    HighlightDot();
    // Taken from where the pages are now, so a slide after a flick goes on from the dragged
    // places.
    startObjPosList = PagePositions();
    targetObjPosList = startObjPosList;
}

void PageController::MoveObj() {
    if (!isMove) {
        return;
    }
    // Capped, so that the last step does not overshoot the target.
    movetimer = std::min(movetimer + Time::Delta(), moveTimeSet);
    const float progress = moveTimeSet > 0 ? movetimer / moveTimeSet : 0;
    for (int page = 0; page < pageMax; ++page) {
        view.pageObj[page].SetLocalPosition(engine::Lerp(startObjPosList[page], targetObjPosList[page], progress));
    }
    if (movetimer >= moveTimeSet) {
        // BeginSlide leaves the timer alone, so it has to be back at zero for the next slide.
        movetimer = 0;
        isMove = false;
    }
}
