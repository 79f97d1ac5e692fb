/*
 * Turns the globe from its present angles to those of a country, and in the same routine eases the
 * child model's idle spin back to zero. CountryCheck takes both starting angles before it starts
 * the routine.
 */
#include "menus/racket/GlobeMotion.h"

#include "engine/animation/Animator.h"
#include "engine/task/Wait.h"

using engine::FromEuler;

void GlobeMotion::OnStart() {
    view.particle.SetActive(false);
}

void GlobeMotion::CountryCheck(Country country, bool /*isPlayer*/) {
    const int index = static_cast<int>(country);
    if (index == startcountry || index < 0 || index >= std::ssize(view.countryAngles)) {
        return;
    }
    startcountry = index;
    toAngle = view.countryAngles[index];
    // A running animator would write to the same node as Turn.
    view.anim->SetEnabled(false);
    modelStartAngle = view.anim->GetNode().LocalEulerAngles();
    startAngle = GetNode().LocalEulerAngles();
    // Two turns at once would share rotationTime and the angles.
    toRotation.Stop();
    toRotation = StartRoutine(Turn());
}

void GlobeMotion::RotationButton() {
    CountryCheck(Country::Japan, true);
}

void GlobeMotion::ResetModel() const {
    view.anim->GetNode().SetLocalEulerAngles(Vec3(0));
    view.anim->SetEnabled(true);
    view.anim->Restart();
}

Routine GlobeMotion::Turn() {
    for (rotationTime = 0; rotationTime < 1;) {
        co_await engine::NextFrame();
        // At a moveSpeed of 5 the turn takes about 0.2 seconds.
        rotationTime += Time::Delta() * moveSpeed;
        GetNode().SetLocalRotation(engine::Lerp(FromEuler(startAngle), FromEuler(toAngle), rotationTime));
        // The countries' angles hold only once the idle spin is undone.
        const Quat unspun = engine::Lerp(FromEuler(modelStartAngle), FromEuler(Vec3(0)), rotationTime);
        view.anim->GetNode().SetLocalRotation(unspun);
        view.particle.SetActive(rotationTime >= 1);
    }
}
