-- Two tabs: goods with a stepper, timers and a modal panel; and a lottery of cards, digits and a prize wheel.

local ui = require("ui")

local shop = {title = "Shop"}

local CARD = ui.Rgb(0x1C2748)
local PRIZES = {"Gold", "Jade", "Elixir", "Scroll", "Pearl", "Sword"}

local function addModal(body)
    local modal = ui.Node(body, "Modal")
    modal:SetActive(false)
    ui.Image(modal, "UIMask", nil, ui.Rgb(0, 0.7)).Owner:AddComponent(EventTriggerListener)
    local box = ui.Panel(modal, "Box", {0, 480, 520, 280}, CARD).Owner

    local function outlet(name, component)
        local info = OutletInfosBehaviour.OutletInfo.new()
        info.Name, info.Object = name, component
        return info
    end
    modal:AddComponent(OutletInfosBehaviour).OutletInfos = {
        outlet("Message", ui.Label(box, "", {0, 90, 480, 100}, {size = 34})),
        outlet("OK", ui.Button(box, "OK", {0, 210, 200, 76})),
    }
    local panel = modal:AddComponent(MaskPanel)
    panel:BindButtonEvent("OK", function() panel:Show(false) end)

    return function(message)
        panel:SetWidgetText("Message", message)
        panel:Show(true)
    end
end

local function addStepper(parent, y)
    local row = ui.Node(parent, "Stepper", {0, y, 600, 76})
    for name, look in pairs({SubBtn = {"-", -230}, AddBtn = {"+", 110}}) do
        local face = ui.Panel(row, name, {look[2], 38, 90, 76}, ui.colors.raised).Owner
        ui.Label(face, look[1], nil, {size = 44})
        face:AddComponent(LongPressEventTrigger)
    end
    ui.Button(row, "Max", {225, 38, 110, 76}).Owner.Name = "MaxBtn"
    local box = ui.Panel(row, "AmountInputer", {-60, 38, 220, 76}, ui.colors.night).Owner
    local field = box:AddComponent(InputField)
    field.textComponent, field.content = ui.Label(box, "", nil, {size = 34}), "Integer"

    row:SetActive(false)
    local stepper = row:AddComponent(AmountRegulator)
    stepper.EnablePress, stepper.ShowMaxButton = true, true
    row:SetActive(true)
    stepper:SetData(3, 99, 1, false)
    return stepper
end

local function buildGoods(page, tell)
    local potions = ui.Panel(page, "Potions", {0, 200, 660, 340}, CARD).Owner
    ui.Label(potions, "Healing potion", {0, 50, 600, 44}, {size = 34, color = ui.colors.gold})
    local stepper = addStepper(potions, 145)
    ui.Button(potions, "Buy", {0, 265, 260, 80}, function() tell(("You bought %d potions"):format(stepper.Value)) end)

    local gift = ui.Panel(page, "Gift", {0, 570, 660, 340}, CARD).Owner
    ui.Label(gift, "New goods in", {0, 50, 600, 44}, {size = 34, color = ui.colors.gold})
    local track = ui.Image(gift, "Restock", {0, 135, 560, 48}, ui.colors.night).Owner
    ui.Image(track, "Bar", nil, ui.Rgb(0x3F8F7A)).type = "Filled"
    ui.Label(track, "").Owner.Name = "Text"
    local bar = track:AddComponent(ProgressBar)
    bar:SetData(0, 90, true, false)
    bar:StartWork()

    local countdown
    countdown = ui.Button(gift, "Free gift", {0, 255, 260, 80}, function() countdown:SetWaiting(10) end).Owner
        :AddComponent(TimeButton)
    countdown:SetInfo(false, "Free gift", 0)
end

local function addCard(parent, x, prize)
    local object = ui.Node(parent, "Card", {x, 130, 170, 210})
    ui.Label(ui.Panel(object, "Front", nil, ui.colors.raised).Owner, "?", nil, {size = 80})
    ui.Label(ui.Panel(object, "Back", nil, ui.colors.gold).Owner, prize, nil, {size = 36, color = ui.colors.night})
    local card = object:AddComponent(FlipTweenBehaviour)
    card.Duration = 0.5
    object:AddComponent(EventTriggerListener).onPointerClick:Add(function()
        if card.IsAtFront then card:ToBack() else card:ToFront() end
    end)
    return card
end

local function addWheel(parent, y)
    local wheel = ui.Node(parent, "Wheel", {0, y, 440, 440})
    -- Each sector covers those before it but for one share.
    for index = #PRIZES, 1, -1 do
        local sector = ui.Image(wheel, "Sector", nil, ui.Rgb(index % 2 == 0 and 0x2C3A63 or 0x46568C), "circle")
        sector.type, sector.fillMethod, sector.fillAmount = "Filled", "CounterClockwise", index / #PRIZES
    end
    for index, prize in ipairs(PRIZES) do
        local spoke = ui.Node(wheel, "Spoke")
        ui.Label(spoke, prize, {0, 70, 160, 40})
        spoke.Transform.LocalEulerAngles = Vector3.new(0, 0, (index - 0.5) * 360 / #PRIZES)
    end
    ui.Image(parent, "Pointer", {0, y - 220, 12, 50}, ui.colors.gold)
    return wheel:AddComponent(TurntableDrawBehaviour)
end

local function buildLottery(page, tell)
    local cards = page:AddComponent(FlipTweenGroup)
    for index = 1, 3 do addCard(page, (index - 2) * 200, PRIZES[index]).Group = cards end

    local digits = {}
    for index = 1, 3 do
        local drum = ui.Panel(page, "Drum", {(index - 2) * 120, 330, 100, 110}, CARD).Owner
        digits[index] = ui.Label(drum, "", nil, {size = 64, color = ui.colors.gold}).Owner:AddComponent(NumberJumpBehaviour)
    end

    local wheel = addWheel(page, 670)
    local share = 360 // #PRIZES
    wheel.OnEndTurning = function()
        for _, digit in ipairs(digits) do digit:StopJump(math.random(0, 9)) end
        local prize = PRIZES[wheel:GetClockwiseAngle() // share + 1]
        cards:ToBack(function() tell("You won: " .. prize) end)
    end
    ui.Button(page, "Spin", {0, 670, 130, 76}, function()
        cards:ToFront()
        for index, digit in ipairs(digits) do digit:StartJump(40 + 20 * index) end
        wheel:StartTurn(math.random(#PRIZES) * share - share // 2, 720, 240, 0.4, 1.5, 0.5)
    end).image.color = ui.colors.night
end

function shop.open(body)
    local bar = ui.Node(body, "Tabs", {0, 60, 660, 76})
    bar:SetActive(false)
    local group, pages = bar:AddComponent(ToggleGroup), bar:AddComponent(UIPages)
    local contents = {ui.Node(body, "Goods", {0, 600, 720, 1000}), ui.Node(body, "Lottery", {0, 600, 720, 1000})}
    local tell = addModal(body)
    buildGoods(contents[1], tell)
    buildLottery(contents[2], tell)

    local tabs = {}
    for index, content in ipairs(contents) do
        local face = ui.Panel(bar, content.Name .. "Tab", {(index - 1.5) * 335, 38, 325, 76}, CARD).Owner
        local toggle = face:AddComponent(Toggle)
        toggle.checkmark, toggle.group = ui.Panel(face, "Selected", nil, ui.Rgb(0x46568C)), group
        ui.Label(face, content.Name, nil, {size = 32})
        tabs[index] = face:AddComponent(UIPage)
        tabs[index].Pages = pages
        tabs[index].onValueChanged:Add(function(on) content:SetActive(on) end)
    end
    bar:SetActive(true)
    tabs[1]:SetDefault()
end

return shop
