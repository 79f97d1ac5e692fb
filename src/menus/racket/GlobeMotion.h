#pragma once

#include "engine/Prelude.h"
#include "foundation/data/Country.h"

#include <vector>

/// Sits on a globe, and turns it until a country faces the viewer.
class GlobeMotion final : public engine::Component {
public:
    struct View {
        /// Shown once the globe has arrived.
        Node particle;
        /// The idle spin of the model, which is a child of the globe.
        Ref<engine::Animator> anim;
        /// By `Country`.
        std::vector<Vec3> countryAngles;
    };

    explicit GlobeMotion(View view) : view(std::move(view)) {}

    /// Does nothing when that is the country that was last asked for. The turn is the same for either side.
    void CountryCheck(Country country, bool isPlayer);
    /// Turns to Japan.
    void RotationButton();
    /// Lets the model spin again.
    void ResetModel() const;

    void OnStart() override;

    /// Turns a second.
    float moveSpeed = 5;
    int startcountry = 0;
    /// Neither has any effect on the turn.
    bool backRotation = false;
    int endcountry = 999;

private:
    Routine Turn();

    View view;
    Vec3 toAngle{0};
    Vec3 startAngle{0};
    Vec3 modelStartAngle{0};
    float rotationTime = 0;
    engine::RoutineHandle toRotation;
};
