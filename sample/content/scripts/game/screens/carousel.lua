-- Cards on a ring: click one, drag them, or use the buttons.

local ui = require("ui")

local carousel = {title = "Carousel"}

local PLACES = {
    {sign = "松", name = "Pine Ridge"},
    {sign = "砚", name = "Ink Pool"},
    {sign = "月", name = "Moon Terrace"},
    {sign = "云", name = "Cloud Pass"},
    {sign = "竹", name = "Bamboo Ferry"},
}

local function buildCard(stage, place)
    local face = ui.Panel(stage, place.name, {0, 0, 320, 460}, ui.colors.text)
    ui.Image(face.Owner, "Disc", {0, 190, 220, 220}, ui.colors.raised, "circle")
    ui.Label(face.Owner, place.sign, {0, 190, 220, 220}, {size = 120, color = ui.colors.gold})
    ui.Label(face.Owner, place.name, {0, 380, 300, 50}, {size = 34, color = ui.colors.night})

    local item = face.Owner:AddComponent(CarrowelItem)
    item.ItemImage = face
    face.Owner:AddComponent(Button).onClick:Add(function() item:OnClickCarrowelItem() end)
    return item
end

function carousel.open(body)
    local stage = ui.Image(body, "Stage", {0, 440, 720, 640}, ui.colors.night).Owner
    local caption = ui.Label(body, "", {0, 820, 600, 50}, {size = 36, color = ui.colors.gold})
    local cards = {}
    for index, place in ipairs(PLACES) do cards[index] = buildCard(stage, place) end

    local ring = stage:AddComponent(Carrowel)
    ring.cellWidth, ring.yFixedPositionValue, ring.factor = 130, 0, 1 / 650
    ring.onEnterCenter:Add(function(item) caption.text = "Travel to " .. item.Owner.Name end)
    local position = Curve.new({Keyframe.new(0, -0.45, 0.1, 0.1), Keyframe.new(0.5, 0, 1.6, 1.6),
                                Keyframe.new(1, 0.45, 0.1, 0.1)}, CurveWrap.Loop)
    local scale = Curve.new({Keyframe.new(0, 0.3, 1.4, 1.4), Keyframe.new(0.5, 1, 1.4, -1.4),
                             Keyframe.new(1, 0.3, -1.4, -1.4)}, CurveWrap.Loop)
    ring:Init(cards, 2, position, scale)

    local drags = stage:AddComponent(EventTriggerListener)
    drags.onDrag:Add(function(event) ring:OnDragCarrowelMove(event.delta) end)
    drags.onEndDrag:Add(function() ring:OnDragCarrowelEnd() end)
    ui.Button(body, "Previous", {-130, 940, 220, 80}, function() ring:OnBtnLeftClick() end)
    ui.Button(body, "Next", {130, 940, 220, 80}, function() ring:OnBtnRightClick() end)
end

return carousel
