-- A small kit for building screens. Places are {x, y, width, height} in canvas units, x from the parent's centre line
-- and y downwards from its top edge, both to the middle of the widget.

local ui = {}

local art = ResourceReference.Create("art")

function ui.Rgb(rgb, alpha)
    return Color.new((rgb >> 16) / 255, (rgb >> 8 & 255) / 255, (rgb & 255) / 255, alpha or 1)
end

ui.colors = {
    night = ui.Rgb(0x0E1630),
    panel = ui.Rgb(0x141C38, 0.88),
    raised = ui.Rgb(0x2C3A63),
    gold = ui.Rgb(0xF4C48C),
    text = ui.Rgb(0xFFF4DC),
    muted = ui.Rgb(0x9FABC6),
}

-- "panel", "circle", "glow" and whatever else the bundle "art" holds.
function ui.Sprite(name)
    return art:Load(name)
end

-- An empty object. Without a place it fills its parent.
function ui.Node(parent, name, place)
    local object = SceneObject.CreateRect(name, parent)
    local rect = object.RectTransform
    if place then
        rect.AnchorMin, rect.AnchorMax = Vector2.new(0.5, 1), Vector2.new(0.5, 1)
        rect.AnchoredPosition = Vector2.new(place[1], -place[2])
        rect.SizeDelta = Vector2.new(place[3], place[4])
    else
        rect.AnchorMin, rect.AnchorMax, rect.SizeDelta = Vector2.new(0, 0), Vector2.new(1, 1), Vector2.new(0, 0)
    end
    return object
end

-- Hangs an object from the middle of its parent's top edge, as lists want their content and cells.
function ui.Hang(object)
    local rect, top = object.RectTransform, Vector2.new(0.5, 1)
    rect.AnchorMin, rect.AnchorMax, rect.Pivot, rect.AnchoredPosition = top, top, top, Vector2.new(0, 0)
    return object
end

-- The rest give the component; its object is `.Owner`.

function ui.Image(parent, name, place, color, sprite)
    local image = ui.Node(parent, name, place):AddComponent(Image)
    image.color = color
    image.sprite = sprite and ui.Sprite(sprite)
    return image
end

function ui.Panel(parent, name, place, color)
    local image = ui.Image(parent, name, place, color or ui.colors.panel, "panel")
    image.type = "Sliced"
    return image
end

-- `style` may have `size`, `color` and `align`.
function ui.Label(parent, text, place, style)
    style = style or {}
    local label = ui.Node(parent, "Label", place):AddComponent(Text)
    label.text = text
    label.fontSize = style.size or 28
    label.color = style.color or ui.colors.text
    label.alignment = style.align or "MiddleCenter"
    label.raycastTarget = false
    return label
end

-- Its object is named after its text. `onClick` may be nil.
function ui.Button(parent, text, place, onClick)
    local face = ui.Panel(parent, text, place, ui.colors.raised)
    ui.Label(face.Owner, text, nil, {size = 30})
    local button = face.Owner:AddComponent(Button)
    button.targetGraphic = face
    button.onClick:Add(function() GSoundMgr.I:PlaySound("sound_btn_touch") end)
    button.onClick:Add(onClick)
    return button
end

-- A clipped vertical scroll view of that class, with empty content.
function ui.ScrollView(parent, name, place, class)
    local view = ui.Image(parent, name, place, ui.colors.night).Owner
    view:AddComponent(RectMask)
    local scroll = view:AddComponent(class)
    scroll.content = ui.Hang(ui.Node(view, "Content", {0, 0, place[3], 0})).RectTransform
    scroll.horizontal = false
    scroll.scrollSensitivity = 60
    return scroll
end

return ui
