-- 100,000 items in a grid. Only the rows in view have cells, which a Ravelist takes from its pool.

local ui = require("ui")

local bag = {title = "Bag"}

local ITEM_COUNT = 100000
local VIEW_HEIGHT = 980
local GOODS = {
    {sign = "剑", color = ui.Rgb(0x8FB8DE)},
    {sign = "药", color = ui.Rgb(0x9AD1A0)},
    {sign = "玉", color = ui.Rgb(0x7FD6CB)},
    {sign = "符", color = ui.colors.gold},
    {sign = "丹", color = ui.Rgb(0xE58F84)},
    {sign = "书", color = ui.Rgb(0xC3A6E0)},
    {sign = "墨", color = ui.colors.muted},
}

local function buildCell(body)
    local cell = ui.Panel(body, "Item", {0, 0, 150, 150}, ui.Rgb(0x1C2748)).Owner
    local icon = ui.Image(cell, "Icon", {0, 60, 84, 84}, ui.colors.gold, "circle").Owner
    ui.Label(icon, "", nil, {size = 44, color = ui.colors.night})
    ui.Label(cell, "", {0, 124, 140, 30}, {size = 22, color = ui.colors.muted})
    cell:SetActive(false)
    return cell
end

local function fillCell(cell, id)
    local goods = GOODS[id * 5 % #GOODS + 1]
    cell:FindChild("Icon"):GetComponent(Image).color = goods.color
    cell:FindChild("Icon/Label"):GetComponent(Text).text = goods.sign
    cell:FindChild("Label"):GetComponent(Text).text = "No. " .. id
end

local function buildScrollbar(body)
    local track = ui.Image(body, "Scrollbar", {338, 20 + VIEW_HEIGHT / 2, 16, VIEW_HEIGHT}, ui.colors.panel).Owner
    -- The handle's share of so much data would be invisible, so it reaches beyond its anchors.
    local range = ui.Node(track, "Range")
    range.RectTransform.SizeDelta = Vector2.new(0, -60)
    local handle = ui.Image(range, "Handle", nil, ui.colors.gold).Owner.RectTransform
    handle.SizeDelta = Vector2.new(0, 60)

    local scrollbar = track:AddComponent(Scrollbar)
    scrollbar.direction = "TopToBottom"
    scrollbar.handleRect = handle
    return scrollbar
end

function bag.open(body)
    local list = ui.ScrollView(body, "Items", {0, 20 + VIEW_HEIGHT / 2, 640, VIEW_HEIGHT}, RavelistVertical)
    list.cellPool = list.Owner:AddComponent(InstancePool)
    list.verticalScrollbar = buildScrollbar(body)

    local content = list.content.Owner
    local grid = content:AddComponent(GridLayoutGroup)
    grid.cellSize, grid.spacing = Vector2.new(150, 150), Vector2.new(12, 12)
    grid.constraint, grid.constraintCount = "FixedColumnCount", 4
    content:AddComponent(ContentSizeFitter).verticalFit = "PreferredSize"

    local ids = {}
    for id = 1, ITEM_COUNT do ids[id] = id end
    list.IntController:Set(ids)
    list:AddTemplate(buildCell(body))
    list:SetRefreshHandler(fillCell, Kind.int32)
    list:SetCellAnimator(ListAnimHandlerCore.ShortIntervalScale, 1)
    list:RefillCells()

    ui.Button(body, "First", {-220, 1075, 200, 80}, function() list:RefillCells() end)
    ui.Button(body, "Middle", {0, 1075, 200, 80}, function() list:SetCenterCell(ITEM_COUNT // 2) end)
    ui.Button(body, "Last", {220, 1075, 200, 80}, function() list:ScrollToBack(8000000) end)
end

return bag
