#pragma once

#include "engine/Prelude.h"

#include <vector>

class PageImage;

/// A ring of pages side by side, turned by flicks, buttons, dots or a timer. It runs on scaled time, and while one
/// slide runs every other request is ignored.
class PageController final : public engine::Component {
public:
    struct View {
        std::vector<Node> pageObj;
        /// The template of a dot.
        Ref<PageImage> pageImage;
        Node pageImageParent;
        /// A child in which a press starts a drag, unless something on another layer covers it there.
        Node slideArea;
        /// While any of these is active, the timer does not turn the pages.
        std::vector<Node> autoScrollCancelObject;
    };

    explicit PageController(View view) : view(std::move(view)) {}

    static void SetLayerRecursively(Node node, int layer);

    /// Destroys the present pages and their dots, and starts at the first of these.
    void SetGameObject(std::vector<Node> pages);
    /// It changes as a slide begins.
    int GetPage() const { return nowPage; }

    void LeftButton();
    void RightButton();
    /// A page that does not exist is ignored.
    void JumpPage(int page);

    void SetAutoMode(bool on) { autoMove = on; }
    void StartAutoMove() { SetAutoMode(true); }
    void StopAutoMove() { SetAutoMode(false); }

    void OnFrame() override;

    /// From one page to the next.
    float pageWight = 500;
    /// A drag must be longer than this to turn the page.
    float tapRenge = 100;
    float pageImageDistance = 50;
    /// The seconds of a slide that the player asks for, and of one that the timer starts.
    float moveTime = 10;
    float autoMoveTime = 10;
    float autoMoveIntervalTime = 3;

private:
    /// The way that the pages travel: to the left for the next page, to the right for the previous one.
    enum Travel { ToNext = -1, ToPrevious = 1 };

    void Init();
    void CreateDots();
    void HighlightDot() const;
    int Wrap(int page) const;
    void SetPageX(int page, float x) const;
    std::vector<Vec3> PagePositions() const;

    /// Around the current page, half on either side.
    void DefaltPosition() const;
    /// In a ring that goes on from the current page to one side.
    void StraightRightPosition() const;
    void StraightLeftPosition() const;
    /// In their order, without going round.
    void StraightPosition() const;
    void LineUpFor(Travel travel) const;

    void AutoMoveCheck();
    void FlickCheck();
    void Press(Vec3 point);
    bool IsSlideAreaCovered() const;
    void Drag(float distance);
    void Release(float distance);

    void TurnFromRest(Travel travel, float seconds);
    void Turn(Travel travel, float seconds);
    void SetStartTargetPos(Travel travel);
    void BeginSlide();
    void MoveObj();

    View view;
    bool init = false;
    int nowPage = 0;
    int pageMax = 0;
    int halfSize = 0;
    std::vector<Ref<PageImage>> pageImageList;
    Vec3 slideAreaMin{0};
    Vec3 slideAreaMax{0};

    bool isFlick = false;
    Vec3 clickPos{0};
    /// Where the pages would be without the drag.
    std::vector<Vec3> clickStartPosList;

    bool isMove = false;
    std::vector<Vec3> startObjPosList;
    std::vector<Vec3> targetObjPosList;
    float moveTimeSet = 0;
    float movetimer = 0;

    bool autoMove = false;
    float autoMoveTimer = 0;
};
