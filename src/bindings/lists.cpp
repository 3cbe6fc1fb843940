/*
 * Exposes the scrolling lists, their data sources, the carousel and the entrance animations to
 * Lua. The main concern is how a Lua value becomes a list item: calls on data sources and list
 * views that take items receive a raw stack slot, and `ItemFor` or `ItemsFor` converts it with the
 * receiver's own list at hand. `ListFrom` does this for a whole list given to `ListViewEx`. The
 * slots refer to positions on the live Lua stack, so they are read during the call and not kept.
 */
#include "engine/ui/image.h"
#include "script/binder.h"
#include "script/runtime/builtins.h"
#include "ui/lists/carrowel.h"
#include "ui/lists/instance_pool.h"
#include "ui/lists/list_anim_handler_core.h"
#include "ui/lists/list_view_ex.h"
#include "ui/lists/ravelist.h"
#include "ui/lists/scroll_data_source.h"
#include "ui/lists/scroll_move_behaviour.h"

namespace pyrrin {
namespace {

using namespace engine;
using script::KindRef;
using script::Pick;
using Item = script::Slot<Value>;
using Items = script::Slot<std::optional<std::vector<Value>>>;

// Default for the trailing `element` parameter, so a script that leaves it out gets the kind
// `ValueKind::Any`, both when it builds a source and when it sets a getter or handler on a
// `Ravelist`.
constexpr KindRef ANY{ValueKind::Any};

// A script's tables stay the same tables, so that handlers get them back and look-ups find them.
Value ItemFor(const ValueListPtr& list, Item item) {
    // With a list present, `ElementOf` receives both list and slot, so the list can take part in
    // the conversion. A null list offers nothing to consult and the slot is read as a plain
    // `Value`; `ListFrom` relies on that path.
    return list ? script::ElementOf(*list, item) : script::stack::ReadValue(item.lua, item.index);
}

std::vector<Value> ItemsFor(const ValueListPtr& list, Items items) {
    namespace stack = script::stack;
    std::vector<Value> values;
    // Nil counts as no items and gives an empty vector. A caller that must tell nil from an empty
    // sequence has to test for it first, as `InsertRange` does.
    if (stack::IsNil(items.lua, items.index)) return values;
    const std::size_t length = stack::ReadLength(items.lua, items.index, script::Convert<std::vector<Value>>::TYPE);
    for (std::size_t i = 0; i < length; ++i) {
        // `PushElement` pushes element `i`, counted from 0, and returns the index from which the
        // item slot is built. The value must be read before the `Pop`, because the slot only
        // points at that stack position. One push and one pop per round keep the stack level:
        // three items give `i` = 0, 1, 2 and leave no extra entries behind.
        values.push_back(ItemFor(list, {items.lua, stack::PushElement(items.lua, items.index, i)}));
        stack::Pop(items.lua);
    }
    return values;
}

// A native list is shared; a Lua sequence is copied into one.
ValueListPtr ListFrom(Item data) {
    const Value value = script::stack::ReadValue(data.lua, data.index);
    // Null, arrays and lists are converted by `As`, without a pass over their elements here. This
    // test comes first because the fallback below treats the value as a sequence.
    if (value.IsNull() || value.IsArrayOrList()) return value.As<ValueListPtr>();
    // No target list exists yet, so null goes to `ItemsFor` and the items are read plainly. The
    // braces rebuild the slot, since `Item` and `Items` are distinct types over the same stack
    // position.
    return ValueList::ListOf(ItemsFor(nullptr, {data.lua, data.index}));
}

// clang-format off
void BindDataSource(script::Binder& lua) {
    using Source = ScrollDataSource;
    // Shared by the `Count` property and the length operator, so `source.Count` and `#source`
    // agree.
    const auto count = [](const Source& self) { return self.Count(); };
    // Methods that take items are lambdas over slots, not direct member pointers, because the
    // conversion needs `self.Datas()`, which is known only once the call has its receiver.
    // `Contains` and `Remove` convert their argument in the same way as `Append`, so a table is
    // looked up in the form in which it was added.
    lua.Class<Source>("ScrollDataSource")
        .Note("A table can be one item or several, so the forms for several items end in `Range`.")
        .Constructor([](Ravelist& list, KindRef element) { return std::make_shared<Source>(list, element.kind); })
        .Defaults(ANY).Args("scrollList, element")
        .Property<&Source::ScrollList>("ScrollList")
        .Property<&Source::Datas>("Datas")
        .Property("Count", count)
        .Operator(script::Op::Length, count)
        .Indexer(&Source::Get, [](Source& self, int index, Item data) { self.SetAt(index, ItemFor(self.Datas(), data)); })
        .Pairs([](const Source& self) {
            // Captures the list that `Datas` returns as the loop starts, along with a position of
            // its own, so two loops over one source do not disturb each other. Keys count from 0:
            // three items give 0, 1, 2 and then `nullopt`, which ends the loop.
            return script::Iterator<int, Value>([items = self.Datas(), next = 0]() mutable -> std::optional<std::pair<int, Value>> {
                // The count is asked for again at each step, so the end of the loop follows
                // changes made to that list on the way.
                if (next >= items->Count()) return std::nullopt;
                // The position moves on before the pair is built, hence `next - 1` twice: the
                // first step sets `next` to 1 and returns key 0 with item 0.
                ++next;
                return std::pair(next - 1, items->Get(next - 1));
            });
        })
        .Field<&Source::onRefreshData>("onRefreshData")
        .Method<&Source::AddTemplateGetter>("AddTemplateGetter").Args("getter")
        .Method<&Source::RemoveTemplateGetter>("RemoveTemplateGetter").Args("getter")
        .Method("Set", [](Source& self, Items list) { self.Set(ItemsFor(self.Datas(), list)); }).Args("list")
        .Method("Append", [](Source& self, Item data) { self.Append(ItemFor(self.Datas(), data)); }).Args("data")
        .Method("AppendRange", [](Source& self, Items list) { self.AppendRange(ItemsFor(self.Datas(), list)); }).Args("list")
        .Method("Prepend", [](Source& self, Item data) { self.Prepend(ItemFor(self.Datas(), data)); }).Args("data")
        .Method("PrependRange", [](Source& self, Items list) { self.PrependRange(ItemsFor(self.Datas(), list)); }).Args("list")
        .Method("Insert", [](Source& self, int index, Item data) { self.Insert(index, ItemFor(self.Datas(), data)); })
        .Args("index, data")
        .Method("InsertRange", [](Source& self, int index, script::Slot<std::vector<Value>> list) {
            // Nil is rejected here because `ItemsFor` would turn it into an empty vector, and the
            // missing collection would go unnoticed. An empty sequence still passes.
            if (script::stack::IsNil(list.lua, list.index)) Raise(ErrorKind::NullValue, "collection is null");
            self.InsertRange(index, ItemsFor(self.Datas(), {list.lua, list.index}));
        }).Args("index, collection")
        .Method("Remove", [](Source& self, Item data) { return self.Remove(ItemFor(self.Datas(), data)); }).Args("data")
        .Method<&Source::RemoveAt>("RemoveAt").Args("index")
        .Method<&Source::RemoveRange>("RemoveRange").Args("index, count")
        .Method<&Source::Clear>("Clear")
        .Method("Contains", [](Source& self, Item data) { return self.Contains(ItemFor(self.Datas(), data)); }).Args("data")
        .Method<&Source::Find>("Find").Args("match")
        .Method<&Source::FindIndex>("FindIndex").Args("match")
        .Method<&Source::Reverse>("Reverse")
        .Method<&Source::Sort>("Sort").Args("comparison")
        .Method<&Source::SortX>("SortX").Args("comparison, assend")
        .Method<&Source::SortXByScore>("SortXByScore").Args("scoreGetter, assend")
        .Note("The form of `SortX` that takes a function from an item to its score.");
}

void BindRavelist(script::Binder& lua) {
    lua.Class<PoolObject, Component>("PoolObject");
    lua.Class<InstancePool, Component>("InstancePool");
    // Calls that select by element kind take a `KindRef` and pass on its `kind`. `AddTemplate` has
    // two defaults for three parameters, so `template` is required while `type` and `initNum` fall
    // back to 0. `horizontal` and `vertical` pair a getter method with a lambda that writes the
    // field directly.
    lua.Class<Ravelist, Scroller>("Ravelist")
        .Property<&Ravelist::DataCount>("DataCount")
        .Property<&Ravelist::StartDataIndex>("StartDataIndex")
        .Property<&Ravelist::EndDataIndex>("EndDataIndex")
        .Property<&Ravelist::DefaultController>("DefaultController")
        .Property<&Ravelist::IntController>("IntController")
        .Method("GetController", [](Ravelist& self, KindRef element) { return self.GetController(element.kind); })
        .Defaults(ANY).Args("element")
        .Method("SetController", [](Ravelist& self, ScrollDataSourcePtr source) { self.SetController(std::move(source)); })
        .Args("controller")
        .Method("SetTemplateGetter", [](Ravelist& self, Ravelist::TemplateGetter getter, KindRef element) {
            self.SetTemplateGetter(std::move(getter), element.kind);
        }).Defaults(ANY).Args("getter, element")
        .Method("SetRefreshHandler", [](Ravelist& self, Ravelist::RefreshHandler handler, KindRef element) {
            self.SetRefreshHandler(std::move(handler), element.kind);
        }).Defaults(ANY).Args("handler, element")
        .Method<&Ravelist::AddTemplate>("AddTemplate").Defaults(0, 0).Args("template, type, initNum")
        .Method<&Ravelist::GetCell>("GetCell").Args("index")
        .Method<&Ravelist::ClearCells>("ClearCells")
        .Method<&Ravelist::RefreshCells>("RefreshCells").Defaults(false).Args("animator")
        .Method<&Ravelist::RefillCells>("RefillCells").Defaults(0).Args("offset")
        .Method<&Ravelist::RefillCellsBack>("RefillCellsBack").Defaults(0).Args("offset")
        .Method<&Ravelist::IsReachFront>("IsReachFront")
        .Method<&Ravelist::IsReachBack>("IsReachBack")
        .Method<&Ravelist::FrontInView>("FrontInView")
        .Method<&Ravelist::BackInView>("BackInView")
        .Field<&Ravelist::onReachFront>("onReachFront")
        .Field<&Ravelist::onReachBack>("onReachBack")
        .Property("horizontal", &Ravelist::Horizontal, [](Ravelist& self, bool value) { self.horizontal = value; })
        .Property("vertical", &Ravelist::Vertical, [](Ravelist& self, bool value) { self.vertical = value; })
        .Method<&Ravelist::SetScrollable>("SetScrollable").Args("enable")
        .Method<&Ravelist::ScrollToCell>("ScrollToCell").Args("index, speed")
        .Method<&Ravelist::ScrollToFront>("ScrollToFront").Args("speed")
        .Method<&Ravelist::ScrollToBack>("ScrollToBack").Args("speed")
        .Method<&Ravelist::StopScroll>("StopScroll")
        .Method<&Ravelist::SetCenterCell>("SetCenterCell").Args("index")
        .Method<&Ravelist::SetCellAnimator>("SetCellAnimator").Args("handler, times")
        .Property<&Ravelist::AnimationTimes>("AnimationTimes")
        .Method<&Ravelist::PlayAnimation>("PlayAnimation").Args("animator");
    lua.Class<RavelistHorizontal, Ravelist>("RavelistHorizontal");
    lua.Class<RavelistVertical, Ravelist>("RavelistVertical");
}

void BindListView(script::Binder& lua) {
    using List = ListViewEx;
    // Item arguments are converted against `self.Data()` as it stands at the call; if that is
    // null, the helpers fall back to a plain read. `RefreshData` has two forms, one without
    // arguments and one for a single item. The `Data` setter and `SetData` both go through
    // `ListFrom`, and the method adds `doRemove`, which is false unless given.
    lua.Class<List, Component>("ListViewEx")
        .Property("Data", &List::Data, [](List& self, Item data) { self.SetData(ListFrom(data)); })
        .Note("A native list is shared with the list view. A Lua sequence is copied: change the list that `Data` gives.")
        .Method("SetData", [](List& self, Item data, bool doRemove) { self.SetData(ListFrom(data), doRemove); })
        .Defaults(false).Args("value, doRemove")
        .Method<&List::ClearAll>("ClearAll")
        .Method("RefreshData", Pick<void()>(&List::RefreshData))
        .Method("RefreshData", [](List& self, Item data) { self.RefreshData(ItemFor(self.Data(), data)); }).Args("data")
        .Method<&List::RefreshExistingItems>("RefreshExistingItems")
        .Method("RemoveItem", [](List& self, Item data) { self.RemoveItem(ItemFor(self.Data(), data)); }).Args("data")
        .Method("AddItem", [](List& self, Item data) { self.AddItem(ItemFor(self.Data(), data)); }).Args("data")
        .Method("AddItems", [](List& self, Items list) { self.AddItems(ItemsFor(self.Data(), list)); }).Args("list")
        .Note("The form of `AddItem` for several items.")
        .Method<&List::GetItemByIndex>("GetItemByIndex").Args("index")
        .Method("GetItemByData", [](List& self, Item data) { return self.GetItemByData(ItemFor(self.Data(), data)); }).Args("data")
        .Property<&List::First>("First")
        .Property<&List::Count>("Count")
        .Property<&List::ContentTrans>("ContentTrans")
        .ReadOnly<&List::DfHorizontal>("DfHorizontal")
        .ReadOnly<&List::DfVertical>("DfVertical")
        .Method<&List::SetScrollable>("SetScrollable").Args("enable")
        .Method<&List::PreDestroy>("PreDestroy")
        .Method<&List::AdjustVerticalNormalizedPosition>("AdjustVerticalNormalizedPosition").Args("rawValue")
        .Method<&List::AdjustHorizontalNormalizedPosition>("AdjustHorizontalNormalizedPosition").Args("rawValue")
        .Method<&List::SetVerticalCenterItem>("SetVerticalCenterItem").Args("index")
        .Method<&List::SetHorizontalCenterItem>("SetHorizontalCenterItem").Args("index")
        .Method<&List::GoToTop>("GoToTop")
        .Method<&List::GoToBottom>("GoToBottom")
        .Method<&List::GoToLeft>("GoToLeft")
        .Method<&List::GoToRight>("GoToRight")
        .Method<&List::GotoTopByStep>("GotoTopByStep")
        .Method<&List::GotoBottomByStep>("GotoBottomByStep")
        .Method<&List::GotoLeftByStep>("GotoLeftByStep")
        .Method<&List::GotoRightByStep>("GotoRightByStep")
        .Method<&List::IsReachTopBound>("IsReachTopBound")
        .Method<&List::IsReachBottomBound>("IsReachBottomBound")
        .Method<&List::IsReachLeftBound>("IsReachLeftBound")
        .Method<&List::IsReachRightBound>("IsReachRightBound")
        .Field<&List::onCreateItem>("onCreateItem")
        .Field<&List::onDisposeItem>("onDisposeItem")
        .Field<&List::onRefreshItem>("onRefreshItem")
        .Field<&List::onGetItemName>("onGetItemName")
        .Field<&List::onEnterAnimation>("onEnterAnimation")
        .Field<&List::onReachTop>("onReachTop")
        .Field<&List::onReachBottom>("onReachBottom")
        .Field<&List::onReachLeft>("onReachLeft")
        .Field<&List::onReachRight>("onReachRight");
}

void BindCarousel(script::Binder& lua) {
    using Shape = std::optional<Curve>;
    lua.Class<CarrowelItem, Component>("CarrowelItem")
        .Method<&CarrowelItem::Init>("Init").Args("scrollView, itemImage")
        .Method<&CarrowelItem::OnClickCarrowelItem>("OnClickCarrowelItem")
        .Method<&CarrowelItem::SetSelectState>("SetSelectState").Args("isCenter")
        .Method<&CarrowelItem::UpdateScrollViewItems>("UpdateScrollViewItems").Args("x, y, scale")
        .Method<&CarrowelItem::SetItemDepth>("SetItemDepth").Args("depthCurveValue, depthFactor, itemCount")
        .ReadOnly<&CarrowelItem::CurveOffSetIndex>("CurveOffSetIndex")
        .ReadOnly<&CarrowelItem::RealIndex>("RealIndex")
        .ReadOnly<&CarrowelItem::CenterOffSet>("CenterOffSet")
        .ReadOnly<&CarrowelItem::IsCenter>("IsCenter")
        .Field<&CarrowelItem::OnSetSelectStateEvent>("OnSetSelectStateEvent");
    // `Init` is bound in three forms, taking zero, three or four arguments. `Pick` spells out each
    // signature because the bare member name would be ambiguous. `Shape` is an optional curve, so
    // a caller can go without either one.
    lua.Class<Carrowel, Component>("Carrowel")
        .Field<&Carrowel::positionCurve>("positionCurve")
        .Field<&Carrowel::scaleCurve>("scaleCurve")
        .Field<&Carrowel::depthCurve>("depthCurve")
        .Method("Init", Pick<void()>(&Carrowel::Init))
        .Method("Init", Pick<void(Carrowel::Items, Shape, Shape)>(&Carrowel::Init)).Args("list, positionCurve, scaleCurve")
        .Method("Init", Pick<void(Carrowel::Items, int, Shape, Shape)>(&Carrowel::Init))
        .Args("list, startIndex, positionCurve, scaleCurve")
        .Method<&Carrowel::OnBtnRightClick>("OnBtnRightClick")
        .Method<&Carrowel::OnBtnLeftClick>("OnBtnLeftClick")
        .Method<&Carrowel::SetHorizontalTargetItemIndex>("SetHorizontalTargetItemIndex").Args("selectItem")
        .Method<&Carrowel::OnDragCarrowelMove>("OnDragCarrowelMove").Args("delta")
        .Method<&Carrowel::OnDragCarrowelEnd>("OnDragCarrowelEnd")
        .Method<&Carrowel::UpdateCarrowel>("UpdateCarrowel").Args("fValue")
        .Method<&Carrowel::DisableLerpTween>("DisableLerpTween")
        .Property<&Carrowel::CurCenterItem>("curCenterItem")
        .Field<&Carrowel::onEnterCenter>("onEnterCenter")
        .Field<&Carrowel::onLeaveCenter>("onLeaveCenter");
}

// Runs once per list type, so each of the five names ends up with a `ListViewEx` form and a
// `Ravelist` form. `Entrance` is the signature by which `Pick` chooses between them. A further
// list type needs five matching functions in `ListAnimHandlerCore` first.
template <class List>
void BindEntrances(script::Binder& lua) {
    using Core = ListAnimHandlerCore;
    using Entrance = void(List&, const Core::Cells&);
    lua.Static("ListAnimHandlerCore")
        .Function("EnterFromRight", Pick<Entrance>(&Core::EnterFromRight)).Args("listView, tfs")
        .Function("EnterFromLeft", Pick<Entrance>(&Core::EnterFromLeft)).Args("listView, tfs")
        .Function("EnterFormBottom", Pick<Entrance>(&Core::EnterFormBottom)).Args("listView, tfs")
        .Function("LongIntervalScale", Pick<Entrance>(&Core::LongIntervalScale)).Args("listView, tfs")
        .Function("ShortIntervalScale", Pick<Entrance>(&Core::ShortIntervalScale)).Args("listView, tfs");
}

}  // namespace

void BindLists(script::Binder& lua) {
    BindDataSource(lua);
    BindRavelist(lua);
    BindListView(lua);
    BindCarousel(lua);
    BindEntrances<ListViewEx>(lua);
    BindEntrances<Ravelist>(lua);
    // Opens the same static name that `BindEntrances` has already used twice, to add functions
    // without a form per list type. The two defaults cover the trailing callbacks, so
    // `EnterFromBottom2` can be called with `parent` alone.
    lua.Static("ListAnimHandlerCore")
        .Function<&ListAnimHandlerCore::DoEnterFromLeft2>("DoEnterFromLeft2")
        .Defaults(nullptr, nullptr).Args("vertical, parent, onStart, onFinish")
        .Function<&ListAnimHandlerCore::EnterFromBottom2>("EnterFromBottom2")
        .Defaults(nullptr, nullptr).Args("parent, onStart, onEnd");
    lua.Class<ScrollMoveBehaviour, Component>("ScrollMoveBehaviour")
        .Method<&ScrollMoveBehaviour::CheckInView>("CheckInView").Args("item")
        .Method<&ScrollMoveBehaviour::SetCenter>("SetCenter").Args("item")
        .Method<&ScrollMoveBehaviour::ScrollTo>("ScrollTo").Defaults(nullptr).Args("item, speed, onComplete");
}
// clang-format on

}  // namespace pyrrin
