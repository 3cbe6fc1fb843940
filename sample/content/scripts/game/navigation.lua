-- Shows the home screen, or one page of the folder "screens" under a header with a way back.

local ui = require("ui")

local navigation = {}

local HEADER_HEIGHT = 120

local root, homeScreen, page, current

function navigation.Start(gameRoot, home)
    root, homeScreen = gameRoot, home
end

function navigation.Open(name)
    navigation.Close()
    current = require("screens." .. name)
    homeScreen:SetActive(false)
    LoadingDlg.I:Hide()

    page = ui.Node(root.UICanvas.Owner, name)
    if not current.showsWorld then ui.Image(page, "Background", nil, ui.colors.night) end
    local body = ui.Node(page, "Body")
    body.RectTransform.OffsetMax = Vector2.new(0, -HEADER_HEIGHT)

    local header = ui.Image(page, "Header", {0, HEADER_HEIGHT / 2, 0, HEADER_HEIGHT}, ui.Rgb(0x1C2748)).Owner
    header.RectTransform.AnchorMin, header.RectTransform.AnchorMax = Vector2.new(0, 1), Vector2.new(1, 1)
    ui.Label(header, current.title, nil, {size = 40, color = ui.colors.gold})

    local group = page:AddComponent(CanvasGroup)
    local function setAlpha(alpha) group.alpha = alpha end
    ui.Button(header, "Back", {-270, HEADER_HEIGHT / 2, 130, 68}, function()
        group.blocksRaycasts = false
        VorloUtils.PopupFrameEnd(page, setAlpha, navigation.Close)
    end)

    current.open(body)
    VorloUtils.PopupFrame(page, setAlpha)
end

function navigation.Close()
    if not current then return end
    if current.close then current.close() end
    current = nil
    VorloUtils.StopTween(page)
    page:SetActive(false)
    page:Destroy()
    LoadingDlg.I:Show()
    homeScreen:SetActive(true)
end

function navigation.Update()
    if current and current.update then current.update() end
end

return navigation
