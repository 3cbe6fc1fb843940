-- Rows of a configuration table, each with a level that is saved.

local ui = require("ui")

local heroes = {title = "Heroes"}

local function addCard(body, y, row)
    local card = ui.Panel(body, "Hero", {0, y, 660, 170}, ui.Rgb(0x1C2748)).Owner
    local portrait = ui.Image(card, "Portrait", {-250, 85, 110, 110}, ui.colors.gold, "circle").Owner
    ui.Label(portrait, row.name:match(utf8.charpattern), nil, {size = 56, color = ui.colors.night})
    ui.Label(card, row.name, {-10, 46, 320, 44}, {size = 36, align = "MiddleLeft"})
    ui.Label(card, row.title, {-10, 90, 320, 32}, {size = 22, color = ui.colors.muted, align = "MiddleLeft"})

    local stats = ui.Label(card, "", {-10, 128, 320, 32}, {size = 24, color = ui.colors.gold, align = "MiddleLeft"})
    local key = tostring(row.id)
    local function show()
        local level = LocalSave.GetInt("heroes", key) + 1
        stats.text = ("Level %d · power %d"):format(level, Utils2.GetIntValue(row.power, 95 + 5 * level, 100))
    end
    ui.Button(card, "Train", {240, 85, 140, 72}, function()
        LocalSave.SetInt("heroes", key, LocalSave.GetInt("heroes", key) + 1)
        show()
    end)
    show()
end

function heroes.open(body)
    for index, row in pairs(GConfigEx.ReadListDbase("heroes/Heroes.xlsx")) do addCard(body, 115 + index * 190, row) end
end

return heroes
