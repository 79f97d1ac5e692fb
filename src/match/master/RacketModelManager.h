#pragma once

#include "engine/Prelude.h"
#include "engine/render/Material.h"

#include <span>
#include <vector>

/// Holds the rackets' art and the flags for the whole run, and selects the stored racket when it starts.
class RacketModelManager final : public engine::Component {
public:
    struct View {
        /// By model number. Each direct child of a model that has a renderer wears the racket's material.
        std::vector<engine::Blueprint> racketModels;
        /// By racket id less one.
        std::vector<Sprite> racketImages;
        /// By material id less one. A racket's material id is its own id; only opponents use 2 to 10.
        std::vector<engine::Material> racketMaterials;
        /// By `Country`.
        std::vector<Sprite> countryImageList;
    };

    explicit RacketModelManager(View view);

    /// Empty, with an error in the log, when no loaded scene holds one.
    static Ref<RacketModelManager> Instance();

    std::span<const engine::Blueprint> RacketModels() const { return view.racketModels; }
    std::span<const Sprite> RacketImages() const { return view.racketImages; }
    std::span<const Sprite> CountryImages() const { return view.countryImageList; }

    /// Replaces the parent's last child by a new model, and returns that.
    Node RacketModelSet(int modelNumber, int racketMaterialId, Node modelParent) const;
    /// For showing a racket off: a pen-hold model is raised a little, and a locked one is black. With `materialOnly`
    /// the present model stays and is only repainted.
    void RacketModelSet(int modelNumber, int racketMaterialNumber, Node modelParent, bool isLock,
                        bool materialOnly) const;
    void RacketImageSet(int imageNumber, Ref<ui::Image> image) const;

    void OnCreate() override;
    void OnStart() override;

private:
    Node ReplaceModel(int modelNumber, Node modelParent) const;
    void Paint(Node model, int materialId, bool isLock) const;

    inline static RunLocal<Ref<RacketModelManager>> instance;

    View view;
};
