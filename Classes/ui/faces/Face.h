#pragma once

#include "core/GameData.h"
#include "model/Records.h"
#include "ui/Fill.h"

template <class FaceType, class Record>
class FaceList;

/// The base of every icon: a widget anchored at its lower left that shows one small layout and takes its size.
/// A face that lies outside the visible area costs nothing to draw.
class Face : public engine::Widget {
public:
    /// How a face looks and what a tap on it does. Grids hand out the modes from 1 to 8.
    enum Mode {
        kPlain = 0,
        kDetail = 1,     ///< a pet opens its details
        kSelectable = 2, ///< a tap picks the record in the grid
        kInTeam = 3,     ///< a pet is masked and takes no taps
        kSelected = 4,   ///< a pet is ticked
        kWhereToGet = 4, ///< an item, a soul stone or a piece tells where to get more
        kWithLevel = 5,
        kShaded = 6,
        kUnshaded = 7,
        kMarked = 8,
        kOtherDetail = 10,
        kHandbookDetail = 11,
        kPetWhereToGet = 111,
    };

    static constexpr int kLayoutTag = 1;
    static constexpr int kClipTag = 998;
    static constexpr int kMarkTag = 999;
    /// What is not had yet shows in this warm brown of the game's texts: plainly a shape on the pale ground, yet
    /// softer than a black blob.
    static constexpr engine::Color kSilhouette{0x7a, 0x4a, 0x2a};

    void visit(engine::DrawList& list, const engine::DrawState& parent) override;

    int faceMode;
    engine::Widget* faceWidget = nullptr;

protected:
    explicit Face(int mode);

    /// Loads the layout from the view folder; false when it is missing.
    bool loadFace(const std::string& layout);

    /// Shows the picture on the layout's button, whose taps go to `faceCallback`.
    void setPortrait(std::string_view button, const std::string& picture, bool touchable);
    /// What is not had yet: the picture shows only its shape, in one brown, over the pale ground part.
    void showSilhouette(std::string_view button, std::string_view backdrop, bool silhouette);
    virtual void faceCallback() {}

    void showPart(std::string_view name, bool visible) { fill::visible(faceWidget, name, visible); }
    void setPartPicture(std::string_view name, const std::string& picture) { fill::picture(faceWidget, name, picture); }
    void setPartText(std::string_view name, const std::string& text) { fill::text(faceWidget, name, text); }
    /// The count is hidden unless it is above 0.
    void showCount(std::string_view name, int count, std::string_view prefix = {});

    /// Lays a picture over the whole face.
    void addOverlay(const std::string& picture, int zOrder, int tag);

    enum class Source { Item = 1, Soul = 2, Pet = 3, Piece = 4 };
    static void showWhereToGet(Source kind, int id);

    /// The plate in an element's colour.
    static std::string elementFrame(int element);
};
