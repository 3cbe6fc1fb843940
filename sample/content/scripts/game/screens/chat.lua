-- Rich text with links and masked words, vertical text, damage numbers and a greyed-out icon.

local ui = require("ui")

local chat = {title = "Chat"}

local WIDTH, LOG_HEIGHT, GAP = 660, 660, 14

local MESSAGES = {
    {"System", "<color=FFF4DCFFF49A3CFF><size=40><b>世界首领 World boss</b></size></color> 将在 20:00 出现。"},
    {"云无心", "今晚一起去后山吗? Bring <color=88F0D9FF>3 potions</color>, 我在"
        .. "<url=后山 (12, 7)><color=6CB8FFFF><u>后山的松林 (12, 7) by the old gate</u></url> 等你。"},
    {"Mara", "Selling <url=青霜剑><color=D98CFFFF><u>[青霜剑 +7]</u></url> for <d>900 金币</d> <size=36><b>650</b></size>"
        .. "<r><i>Today only!</i>"},
    {"老铁匠", "强化石不够的, 到铁匠铺来找我: <url=铁匠铺><color=6CB8FFFF><u>青石镇东街第三家, next to the well</u></url>"},
    {"路人甲", "出售外挂, cheap gold here"},
}

local log, rows

-- Stacks the rows from the top and drops the oldest ones that no longer fit.
local function arrange()
    local height = GAP
    for _, row in ipairs(rows) do height = height + row.preferredHeight + GAP end
    while height > LOG_HEIGHT and #rows > 1 do
        local oldest = table.remove(rows, 1)
        height = height - oldest.preferredHeight - GAP
        oldest.Owner:Destroy()
    end
    local y = GAP
    for _, row in ipairs(rows) do
        local rect = row.Owner.RectTransform
        rect.SizeDelta = Vector2.new(rect.SizeDelta.x, row.preferredHeight)
        rect.AnchoredPosition = Vector2.new(0, -y - row.preferredHeight / 2)
        y = y + row.preferredHeight + GAP
    end
end

local function say(sender, markup)
    local row = ui.Node(log, "Message", {0, 0, WIDTH - 48, 40}):AddComponent(UboRichText)
    row.font, row.color = Font.BuiltIn, ui.colors.text
    row.offCharX, row.lineHeght, row.lineSpacing, row.verticalOverflow = 1, 34, 6, "Overflow"
    row.text = ("<color=F4C48CFF>%s</color>: %s"):format(sender, WordFilter.I:FiltrateSensitiveWord(markup))
    table.insert(rows, row)
    arrange()
end

local function addComposer(body, y)
    local box = ui.Panel(body, "Input", {-80, y, WIDTH - 160, 72}, ui.Rgb(0x1C2748)).Owner
    local area = {0, 36, WIDTH - 200, 60}
    local input = box:AddComponent(InputField)
    input.placeholder = ui.Label(box, "Say something…", area, {color = ui.colors.muted, align = "MiddleLeft"})
    input.textComponent = ui.Label(box, "", area, {align = "MiddleLeft"})
    ui.Button(body, "Send", {260, y, 140, 72}, function()
        -- Players do not get to write tags.
        if input.text ~= "" then say("You", (input.text:gsub("<", "‹"))) end
        input.text = ""
    end)
end

local function addVerse(body, y)
    local scroll = ui.Panel(body, "Verse", {-230, y, 200, 320}, ui.Rgb(0xE8D9B5)).Owner
    local verse = ui.Label(scroll, "明月松间照\n清泉石上流", nil, {size = 48})
    verse.horizontalOverflow, verse.lineSpacing = "Overflow", 1.2
    local palette = verse.Owner:AddComponent(UIText)
    palette.color = TextColor.BROWN
    palette:Sync()
    verse.Owner:AddComponent(VerticalText).Type = "RightToLeft"
end

local function addIcon(parent, name, x, color, sign)
    local icon = ui.Image(parent, name, {x, 190, 120, 120}, color, "circle")
    ui.Label(icon.Owner, sign, nil, {size = 56, color = ui.colors.night})
    ui.Label(parent, name, {x, 280, 180, 32}, {size = 24, color = ui.colors.muted})
    return icon
end

local function addTraining(body, y)
    local yard = ui.Panel(body, "Training", {110, y, 440, 320}, ui.Rgb(0x1C2748)).Owner
    local canvas = yard:GetComponentInParents(Canvas)

    local locked = addIcon(yard, "Locked", 120, ui.Rgb(0xF0784C), "封")
    locked:SetImageGray()
    locked.Owner:AddComponent(Button):BindButtonCallback(function()
        local above = locked.Owner:GetCenterPosition() + Vector3.new(0, 0.8, 0)
        DropText.CreateWithoutOutline("From level 20", above, DropTextPopUpType.POPUP_UP, false, yard.Transform, canvas)
    end)

    local dummy = addIcon(yard, "Hit me", -90, ui.Rgb(0xF0784C), "桩").Owner
    local hits = 0
    local function hit()
        hits = hits + 1
        local side = hits % 2 == 0 and DropTextPopUpType.POPUP_LEFT or DropTextPopUpType.POPUP_RIGHT
        local above = dummy:GetCenterPosition() + Vector3.new(0, 0.7, 0)
        DropText.CreateWithOutline("-" .. math.random(40, 260), above, side, ui.Rgb(0xB02A1E), hits % 5 == 0,
            yard.Transform, canvas)
        dummy.Transform:DoAppearEx(1.15, 0.05, 0.1)
    end
    dummy:AddComponent(Button):BindButtonCallback(hit)
    dummy.Transform:StartRoutine(function()
        while true do
            coroutine.yield(0.9)
            hit()
        end
    end)
end

function chat.open(body)
    WordFilter.I:LoadBanWords("外挂\ncheap gold", "")
    log, rows = ui.Panel(body, "Log", {0, 24 + LOG_HEIGHT / 2, WIDTH, LOG_HEIGHT}, ui.Rgb(0x1C2748)).Owner, {}
    for _, message in ipairs(MESSAGES) do say(message[1], message[2]) end
    UboRichText.onLinkClick = function(target)
        print("Followed the link to " .. target)
        say("System", "You followed the link to <b>" .. target .. "</b>.")
    end

    addComposer(body, LOG_HEIGHT + 76)
    addVerse(body, LOG_HEIGHT + 300)
    addTraining(body, LOG_HEIGHT + 300)
end

function chat.close()
    UboRichText.onLinkClick = nil
end

return chat
