-- The first screen: a greeting and the menu.

local navigation = require("navigation")
local ui = require("ui")

local home = {}

local ROW_HEIGHT = 100

local status

local function countVisit()
    local visits = LocalSave.GetInt("player", "visits") + 1
    LocalSave.SetInt("player", "visits", visits)
    print(("%s %s, visit %d"):format(Localize.GetString("砚池听松"), GlobalData.Query("version"), visits))
    return visits
end

function home.Build(root)
    local names = require("screens.init")
    local screen = ui.Node(root.UICanvas.Owner, "Home")
    local height = 170 + (#names + 1) // 2 * ROW_HEIGHT
    local panel = ui.Panel(screen, "Menu", {0, 0, 620, height}).Owner
    panel.RectTransform.AnchorMin, panel.RectTransform.AnchorMax = Vector2.new(0.5, 0.45), Vector2.new(0.5, 0.45)

    status = ui.Label(panel, "", {0, 56, 580, 44}, {size = 32, color = ui.colors.gold})
    ui.Label(panel, ("This is your visit no. %d"):format(countVisit()), {0, 104, 580, 32}, {size = 24, color = ui.colors.muted})
    for index, name in ipairs(names) do
        local place = {index % 2 == 1 and -145 or 145, 195 + (index - 1) // 2 * ROW_HEIGHT, 270, 80}
        ui.Button(panel, require("screens." .. name).title, place, function() navigation.Open(name) end)
    end
    return screen
end

function home.ShowServerStatus(text)
    status.text = text
    print(text)
end

return home
