/*
 * Shows one node out of a list, picked in each late frame by the controller's shared lesson
 * number, so nobody has to announce a change of lesson.
 */
#include "scenes/training/Lessons.h"

#include "match/training/TrainingGameController.h"

namespace scenes::training {
namespace {

class LessonSwitch final : public engine::Component {
public:
    explicit LessonSwitch(std::vector<Node> nodes) : nodes_(std::move(nodes)) {}

    void OnEnable() override { OnLateFrame(); }

    void OnLateFrame() override {
        const int number = *TrainingGameController::TutorialNumber;
        // Past the last lesson the empty node matches nothing in the list, so all are hidden. A
        // node listed for several lessons compares equal in each of them.
        const Node shown = number < std::ssize(nodes_) ? nodes_.at(number) : Node();
        for (const Node node : nodes_) {
            node.SetActive(node == shown);
        }
    }

private:
    std::vector<Node> nodes_;
};

} // namespace

void PerLesson(Node owner, const std::function<Node(int number)>& build) {
    std::vector<Node> nodes;
    nodes.reserve(TutorialCheck::LessonCount);
    for (int number = 0; number < TutorialCheck::LessonCount; ++number) {
        nodes.push_back(build(number));
    }
    owner.Add<LessonSwitch>(std::move(nodes));
}

} // namespace scenes::training
