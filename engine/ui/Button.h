#pragma once

#include "engine/gfx/TextBlock.h"
#include "engine/ui/Skin.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A touchable widget with a picture for each of its states, an icon and a caption. It gives a little while pressed.
/// Until it is given a size it has its normal picture's.
class Button : public Widget {
public:
    /// The outline and shadow of a caption while the button is greyed out.
    static constexpr Color kGreyedOutline{104, 94, 86};

    static Button* create(const std::string& normal = {}, const std::string& pressed = {},
                          const std::string& disabled = {});
    Button();

    /// Frames of any sheet, or files. Without one of the latter two, the normal picture is shown darkened instead.
    void setNormalPicture(const std::string& name);
    void setPressedPicture(const std::string& name) { look_.pressed.load(name); }
    void setDisabledPicture(const std::string& name) { look_.disabled.load(name); }
    const std::string& normalPicture() const { return look_.normal.name(); }
    const std::string& pressedPicture() const { return look_.pressed.name(); }
    const std::string& disabledPicture() const { return look_.disabled.name(); }
    void setMode(PictureMode mode);

    /// One line, which shrinks to fit.
    void setCaption(std::string caption) { look_.caption.setText(std::move(caption)); }
    const std::string& caption() const { return look_.caption.text(); }
    void setCaptionStyle(const TextStyle& style) { look_.style = style; }

    /// The caption's colour while the button is not bright, for one whose disabled picture means "selected".
    void setDimColor(Color color) { look_.dimColor = color; }

    /// While set, the pictures show only their shape, filled with this colour; without, they show as drawn.
    void setSilhouette(std::optional<Color> color) { look_.silhouette = color; }
    bool isSilhouette() const { return look_.silhouette.has_value(); }

    /// Stands left of the caption, or alone in the middle. A size of 0 follows the button's.
    void setIcon(const std::string& name, float size = 0);

    /// Raises icon and caption above the centre, to the middle of the picture's face.
    void setLift(float lift) { look_.lift = lift; }

    /// Only this share of the box, about its centre, takes touches: for a picture whose face has a margin around it.
    void setTouchShare(float share) { look_.touchShare = share; }

    std::string shownText() const override { return caption(); }
    Rect shownTextBox() const override;

protected:
    void drawLook(DrawList& list, const DrawState& state) override;
    float lookScale() const override;
    Widget* cloneLook() const override;
    Rect touchArea() const override;
    void touched(TouchPhase phase, const Touch& touch) override;

private:
    struct Look {
        Skin normal;
        Skin pressed;
        Skin disabled;
        Skin icon;
        float iconSize = 0;
        float lift = 0;
        float touchShare = 1;
        TextBlock caption;
        TextStyle style;
        std::optional<Color> dimColor;
        std::optional<Color> silhouette;
    };

    void drawContent(DrawList& list, const DrawState& state, float sink);
    float iconSide() const;
    float iconRoom() const;
    float captionRoom() const;
    /// The left end of icon and caption, at their middle height.
    Vec2 contentStart(float captionWidth, float sink) const;
    void dressCaption(bool greyed, float room);
    void easePress(float dt);

    Look look_;
    float press_ = 0; // from 0 at rest to 1 fully pressed
};

} // namespace engine
