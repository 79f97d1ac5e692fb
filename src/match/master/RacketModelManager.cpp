/*
 * Puts racket models under scene nodes, paints them and sets racket pictures, all from the art in
 * `view`. At start it also makes sure that the starter racket is owned and applies the stored
 * choice to `RacketData`. Both `RacketModelSet` overloads go through `ReplaceModel` and then
 * `Paint`.
 */
#include "match/master/RacketModelManager.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "foundation/data/Data.h"
#include "match/master/MstData.h"
#include "match/master/RacketData.h"

namespace {

constexpr float PenHoldLift = 0.1F;

// An empty node stands for "no child"; callers test for it.
Node LastChild(Node parent) {
    return parent.Children().empty() ? Node() : parent.Children().back();
}

} // namespace

RacketModelManager::RacketModelManager(View view) : view(std::move(view)) {}

Ref<RacketModelManager> RacketModelManager::Instance() {
    // The scene is searched only while the cached reference is empty, so a failed search is
    // repeated at the next call.
    if (!*instance) {
        *instance = engine::Scene::Find<RacketModelManager>();
    }
    if (!*instance) {
        Log::Error("RacketModelManager Instance Error");
    }
    return *instance;
}

void RacketModelManager::OnCreate() {
    GetNode().KeepAcrossScenes();
}

void RacketModelManager::OnStart() {
    int id = Data::UseRacket();
    // Level 0 for the starter means that nothing has been granted yet. The grant must come before
    // `Apply`, which reads the stored level to work out the ranks.
    if (Data::GetRacketData(MstData::StarterRacketId) == 0) {
        Data::SetRacketData(MstData::StarterRacketId, 1);
        id = MstData::StarterRacketId;
    }
    RacketData::Apply(MstData::RacketById(id));
}

Node RacketModelManager::RacketModelSet(int modelNumber, int racketMaterialId, Node modelParent) const {
    const Node model = ReplaceModel(modelNumber, modelParent);
    Paint(model, racketMaterialId, false);
    return model;
}

void RacketModelManager::RacketModelSet(int modelNumber, int racketMaterialNumber, Node modelParent, bool isLock,
                                        bool materialOnly) const {
    Node model = LastChild(modelParent);
    // A repaint needs something to paint, so an empty parent gets a new model even with
    // `materialOnly`. The lift is added only to a fresh model, whose position was just reset;
    // adding it on a repaint would raise the racket by 0.1 each time.
    if (!materialOnly || !model) {
        model = ReplaceModel(modelNumber, modelParent);
        if (RacketData::PenRacketCheck(modelNumber)) {
            model.SetPosition(model.Position() + Vec3(0, PenHoldLift, 0));
        }
    }
    Paint(model, racketMaterialNumber, isLock);
}

void RacketModelManager::RacketImageSet(int imageNumber, Ref<ui::Image> image) const {
    image->SetSprite(view.racketImages.at(imageNumber));
}

Node RacketModelManager::ReplaceModel(int modelNumber, Node modelParent) const {
    if (const Node old = LastChild(modelParent)) {
        old.Destroy();
    }
    const Node model = view.racketModels.at(modelNumber).Instantiate(modelParent);
    model.SetLocalScale(Vec3(1));
    model.SetLocalPosition(Vec3(0));
    model.SetLocalEulerAngles({0, 0, RacketData::PenRacketCheck(modelNumber) ? 180 : 0});
    return model;
}

void RacketModelManager::Paint(Node model, int materialId, bool isLock) const {
    for (const Node part : model.Children()) {
        if (const auto renderer = part.Get<engine::MeshRenderer>()) {
            // The colour is set after the material, because assigning the material replaces it.
            // Ids start at 1, so material 1 is entry 0.
            renderer->material = view.racketMaterials.at(materialId - 1);
            renderer->material.color = isLock ? Color::Black : Color::White;
        } else {
            Log::Info(part.Name());
        }
    }
}
