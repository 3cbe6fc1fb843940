#include "support/lists.h"

#include "script/engine_types.h"
#include "support/script.h"

namespace pyrrin::test {
namespace {

TEST(ListBindings, ARavelistShowsAScriptsOwnTables) {
    Script lua;
    lua.Set("list", &MakeRavelist(0));
    ASSERT_TRUE(lua.Runs(R"(
        local items = {}
        for i = 1, 50 do items[i] = {id = i} end
        shown = {}
        list:SetRefreshHandler(function(cell, item) shown[cell] = item end)
        list:SetTemplateGetter(function(item) return 0 end)
        list:SetCellAnimator(ListAnimHandlerCore.EnterFromRight, 1)
        local source = list.DefaultController
        source:Set(items)
        source.Datas:Add({id = 51})
        equal(list.DataCount, 51)
        assert(source:Remove(items[1]))
        list:RefillCells(0)
        equal(shown[list:GetCell(0)], items[2])
        equal(list.vertical, false)
        raises("not a ScrollDataSource of int32", function() return list.IntController end)

        list.onReachBack:Add(function() reached = true end)
        list:ScrollToBack(100000)
    )"));
    RunFor(0.5f);
    EXPECT_TRUE(lua.Runs(R"(
        assert(reached and list.vertical and list:BackInView() and not list:IsReachFront())
        equal(shown[list:GetCell(49)].id, 51)
        near(list.verticalNormalizedPosition, 1)
    )"));
}

TEST(ListBindings, ADataSourceIsEditedLikeAList) {
    Script lua;
    lua.Set("list", &MakeRavelist(0));
    EXPECT_TRUE(lua.Runs(R"(
        local source = ScrollDataSource.new(list, Kind.int32)
        local function text()
            local parts = {}
            for _, item in pairs(source) do parts[#parts + 1] = item end
            return table.concat(parts)
        end
        source:Set({3, 1})
        source:Append(2)
        source:PrependRange({5, 4})
        source:AppendRange(nil)
        source:InsertRange(1, source.Datas)
        equal(text(), "5543124312")
        source:RemoveRange(0, 5)
        source:SortXByScore(function(item) return item end, false)
        equal(text(), "43221")
        source:Sort(function() return -1 end)
        source:SortX(function(a, b) return a - b end, true)
        source:Reverse()
        equal(text(), "43221")
        equal(source:FindIndex(function(item) return item < 3 end), 2)
        equal(source:Find(function(item) return item > 9 end), 0)
        assert(not pcall(source.AppendRange, source, {7, "x"}) and not source:Contains(7))
        raises("outside", source.Insert, source, 6, 1)
        raises("", source.InsertRange, source, 0, nil)

        local records = ScrollDataSource.new(list, Dbase)
        list:SetController(records)
        list:GetController(Dbase):Append({name = "sword"})
        equal(records[0]:QueryString("name"), "sword")
    )"));
}

TEST(ListBindings, AListViewSharesANativeListAndKeepsTables) {
    Script lua;
    lua.Set("list", &MakeListView());
    EXPECT_TRUE(lua.Runs(R"(
        local cells = 0
        list.onCreateItem = function()
            cells = cells + 1
            if cells > 1 then return SceneObject.CreateRect("cell") end
        end
        list.onGetItemName = function(item) return item.name end
        local sword, shield = {name = "sword"}, {name = "shield"}
        list.Data = {sword}
        list:AddItem(shield)
        equal(list:GetItemByData(shield).Name, "shield")
        equal(list.ContentTrans.Owner.ChildCount, list.Count - 1)

        local shared = List.new()
        shared:Add(sword)
        list.Data = shared
        list:AddItems({shield, shield})
        list:RemoveItem(sword)
        equal(#shared, 2)
        shield.name = "buckler"
        list:RefreshData(shield)
        equal(list.First.Name, "buckler")

        list.onDisposeItem = function(cell) cell:DestroyNow() end
        list:PreDestroy()
        equal(list.First, nil)
        list.Data = nil
    )"));
}

TEST(ListBindings, ACarouselAndAMoverReportToTheScript) {
    Script lua;
    ASSERT_TRUE(lua.Runs(R"(
        local root = SceneObject.CreateRect("carousel")
        local carousel = root:AddComponent(Carrowel)
        local items = {}
        for i = 1, 3 do items[i] = SceneObject.CreateRect("card" .. i, root):AddComponent(CarrowelItem) end
        heard = {}
        carousel.onEnterCenter:Add(function(item) heard[#heard + 1] = item.Owner.Name end)
        carousel:Init(items, 1, Curve.Linear(0, -1, 1, 1), nil)
        carousel:OnBtnRightClick()

        local view = SceneObject.CreateRect("view")
        local content = SceneObject.CreateRect("content", view).Transform
        view:AddComponent(ScrollRect).content = content
        view:AddComponent(ScrollMoveBehaviour):ScrollTo(content, 100, function() heard[#heard + 1] = "centred" end)
        ListAnimHandlerCore.EnterFromBottom2(view.Transform, nil, function() heard[#heard + 1] = "entered" end)
    )"));
    RunFor(0.5f);
    EXPECT_EQ(lua.Eval<std::string>("table.concat(heard, ' ')"), "card2 centred card3 entered");
}

}  // namespace
}  // namespace pyrrin::test
