#pragma once

#include <optional>
#include <vector>

#include "base/event.h"
#include "base/vector.h"
#include "engine/motion/curve.h"

namespace pyrrin {

namespace engine {
class Image;
}

class Carrowel;

class CarrowelItem : public engine::Component {
public:
    static void Declare(engine::ComponentSchema& schema);

    /// Null leaves either as it is.
    void Init(Carrowel* scrollView, engine::Image* itemImage);

    void OnClickCarrowelItem();

    /// Also tints the image: white in the centre, grey elsewhere.
    void SetSelectState(bool isCenter);
    void UpdateScrollViewItems(float x, float y, float scale);
    virtual void SetItemDepth(float depthCurveValue, int depthFactor, float itemCount);

    /// Without one, the carousel that sets the item up takes its place.
    engine::Handle<Carrowel> ScrollView;
    engine::Handle<engine::Image> ItemImage;

    int CurveOffSetIndex = 0;  ///< Its place in the carousel's list.
    int RealIndex = 0;         ///< Its rank from the left, when the items were last sorted.
    float CenterOffSet = 0;    ///< What it adds to the carousel's parameter.
    bool IsCenter = false;
    Event<bool> OnSetSelectStateEvent;
};

/// A fixed set of items along one parameter line. Curves turn an item's parameter, which is 0.5 in the centre, into its
/// position, scale and depth; curves that loop make it a ring. Buttons and drags are wired up by its user. Before it
/// is set up, whatever needs items raises.
class Carrowel : public engine::Component {
public:
    using Items = std::vector<engine::Handle<CarrowelItem>>;

    static void Declare(engine::ComponentSchema& schema);

    /// Runs by itself for a carousel that is created with items. Raises InvalidOperation without any.
    void Init();

    /// Each curve that is given replaces the present one.
    void Init(Items list, std::optional<engine::Curve> position, std::optional<engine::Curve> scale);
    void Init(Items list, int startIndex, std::optional<engine::Curve> position, std::optional<engine::Curve> scale);

    /// These three are ignored during a glide.
    void OnBtnRightClick() { SelectNeighbour(1); }
    void OnBtnLeftClick() { SelectNeighbour(-1); }
    void SetHorizontalTargetItemIndex(CarrowelItem& selectItem);

    void OnDragCarrowelMove(Vector2 delta);

    /// Glides to the nearest item.
    void OnDragCarrowelEnd();

    void UpdateCarrowel(float fValue);
    void DisableLerpTween();

    /// The item that is in the centre or on its way there.
    engine::Handle<CarrowelItem> CurCenterItem() const { return curCenterItem_; }

    void OnCreated() override;
    void OnUpdate() override;

    engine::Curve scaleCurve;
    engine::Curve positionCurve;  ///< In fractions of `cellWidth` times the number of items.
    engine::Curve depthCurve;
    Items listCarrowelItems;
    int startCenterIndex = 0;
    float cellWidth = 20;
    float yFixedPositionValue = 46;
    float lerpDuration = 0.2f;
    float factor = 0.05f;  ///< How much a dragged unit adds to the parameter.
    int depthFactor = 5;
    bool defaultDepth = true;  ///< Items nearer to x = 0 are drawn later, and the depth curve is not used.

    /// Whenever the carousel comes to rest, and on every move of a drag.
    Event<CarrowelItem&> onEnterCenter;
    Event<CarrowelItem&> onLeaveCenter;

private:
    void CheckInitialised() const;
    void SelectNeighbour(int step);
    void GlideTo(CarrowelItem& item, float target);
    void JumpTo(float target);
    void SortCarrowelItem();
    void OnTweenOver();

    Items listSortedItems_;
    Items depthSortedList_;
    engine::Handle<CarrowelItem> curCenterItem_;
    engine::Handle<CarrowelItem> preCenterItem_;
    float totalHorizontalWidth_ = 500;
    float dFactor_ = 0.2f;
    float originHorizontalValue_ = 0.1f;
    float curHorizontalValue_ = 0.5f;
    float currentDuration_ = 0;
    bool enableLerpTween_ = false;
    bool isInit_ = false;
};

}  // namespace pyrrin
