-- A ListViewEx that is paged a row at a time, and takes more rows whenever it arrives at its end.

local ui = require("ui")

local ranking = {title = "Ranking"}

local ROW_HEIGHT, ROW_GAP, SHOWN_ROWS = 110, 12, 8
local BATCH, LAST_RANK = 20, 100
local FAMILIES = {"沈", "林", "顾", "陆", "苏", "叶", "白"}
local NAMES = {"听松", "望舒", "青崖", "砚秋", "疏影", "长风", "照雪", "归鸿", "临川", "知微", "远岫"}

local function rowsAfter(count)
    local rows = {}
    for rank = count + 1, math.min(count + BATCH, LAST_RANK) do
        local name = FAMILIES[rank % #FAMILIES + 1] .. NAMES[rank % #NAMES + 1]
        rows[#rows + 1] = {rank = rank, name = name, score = 990000 // (rank + 9)}
    end
    return rows
end

function ranking.open(body)
    local height = SHOWN_ROWS * (ROW_HEIGHT + ROW_GAP) - ROW_GAP
    local view = ui.ScrollView(body, "Ranks", {0, 24 + height / 2, 660, height}, ScrollRect).Owner
    local list = view:AddComponent(ListViewEx)
    list.ItemWidth, list.ItemHeight, list.ItemSpaceY, list.ShowRow = 660, ROW_HEIGHT, ROW_GAP, SHOWN_ROWS

    local labels = {}
    function list.onCreateItem()
        local cell = ui.Hang(ui.Panel(view, "Rank", {0, 0, 660, ROW_HEIGHT}, ui.Rgb(0x1C2748)).Owner)
        labels[cell] = {
            rank = ui.Label(cell, "", {-260, 55, 100, 60}, {size = 40}),
            name = ui.Label(cell, "", {-40, 55, 300, 60}, {size = 34, align = "MiddleLeft"}),
            score = ui.Label(cell, "", {200, 55, 200, 60}, {color = ui.colors.muted, align = "MiddleRight"}),
        }
        return cell
    end
    function list.onRefreshItem(cell, row)
        for field, label in pairs(labels[cell]) do label.text = tostring(row[field]) end
        labels[cell].rank.color = row.rank <= 3 and ui.colors.gold or ui.colors.muted
    end
    function list.onReachBottom() list:AddItems(rowsAfter(#list.Data)) end
    list.onEnterAnimation = ListAnimHandlerCore.EnterFromRight
    list.Data = rowsAfter(0)

    ui.Button(body, "Top", {-252, 1075, 156, 80}, function() list:GoToTop() end)
    ui.Button(body, "Up", {-84, 1075, 156, 80}, function() list:GotoTopByStep() end)
    ui.Button(body, "Down", {84, 1075, 156, 80}, function() list:GotoBottomByStep() end)
    ui.Button(body, "Bottom", {252, 1075, 156, 80}, function() list:GoToBottom() end)
end

return ranking
