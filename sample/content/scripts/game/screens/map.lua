-- A meadow seen through the scene camera: drag it, tap the grass to walk, tap or hold the chest.

local ui = require("ui")

local map = {title = "Map", showsWorld = true}

local TILE, COLUMNS, ROWS = 2.56, 8, 10
local SIZE = Vector2.new(COLUMNS * TILE, ROWS * TILE)
local TREE_COUNT, CLEARING_RADIUS = 70, 3.2
local GROUND_ORDER = 0
local WALK_SPEED = 4

local world, mover, designSize, status, hero, walk

local function say(text)
    status.text = text
    print(text)
end

-- The screen holds the whole atlas while it is open, so single sprites need no takes of their own.
local function sprite(name)
    local found = SpriteMgr.I:TakeSprite("Map/" .. name)
    SpriteMgr.I:ReleaseSprite("Map/" .. name)
    return found
end

-- What stands lower on the map is in front, for drawing and for touches. The ground is behind it all.
local function orderAt(y)
    return math.floor((SIZE.y - y) * 100)
end

local function place(name, x, y, order)
    local renderer = SceneObject.Create(name, world):AddComponent(SpriteRenderer)
    renderer.sprite = sprite(name)
    renderer.sortingOrder = order or orderAt(y)
    renderer.Transform.LocalPosition = Vector3.new(x, y, 0)
    return renderer
end

local function makeTouchable(object, behaviourClass, size)
    object:AddComponent(BoxCollider2D).size = size
    object:AddComponent(LongPressEventTrigger).ignoreDragginClick = true
    local behaviour = object:AddComponent(behaviourClass)
    behaviour:Init(map)
    return behaviour._EventTrigger
end

local function heroPosition()
    local position = hero.Transform.LocalPosition
    return Vector2.new(position.x, position.y)
end

local function walkTo(target)
    if walk then walk:Kill() end
    local way = target - heroPosition()
    local seconds = math.sqrt(way.x ^ 2 + way.y ^ 2) / WALK_SPEED
    local control = hero:GetComponent(AnimControl)
    control:Play("hero_walk", AnimWrapMode.Default)
    walk = Tweens.MoveLocal(hero.Transform, Vector3.new(target.x, target.y, 0), seconds)
    walk:SetEase(Ease.Linear):OnComplete(function()
        walk = nil
        control:DestoryAnim()
        hero.sprite = sprite("hero_1")
        say(("The hero has walked to %.1f, %.1f"):format(target.x, target.y))
    end)
end

local function buildGround()
    for column = 0, COLUMNS - 1 do
        for row = 0, ROWS - 1 do
            place("grass", (column + 0.5) * TILE - SIZE.x / 2, (row + 0.5) * TILE - SIZE.y / 2, GROUND_ORDER)
        end
    end
    local random = RandomEx.new(7)
    for _ = 1, TREE_COUNT do
        local x, y = random:Next(-50, 50) / 100 * SIZE.x, random:Next(-50, 50) / 100 * SIZE.y
        if x ^ 2 + y ^ 2 > CLEARING_RADIUS ^ 2 then place("tree", x, y) end
    end

    local trigger = makeTouchable(world, MapBehaviour, SIZE)
    trigger.onBeginDrag:Add(function(event)
        mover:OnStartDragCamera(event)
        say("Looking around")
    end)
    trigger.onDrag:Add(function(event) mover:OnDragCamera(event) end)
    trigger.onEndDrag:Add(function(event)
        mover:OnEndDragCamera(event)
        local position = GameRootBehaviour.I.SceneCamera.Transform.LocalPosition
        say(("Let go at %.1f, %.1f"):format(position.x, position.y))
    end)
    trigger.onPointerClick:Add(function(event)
        if not mover:TryToStopDragCamera() then walkTo(event.currentRaycast.worldPosition) end
    end)
end

local function buildCamp()
    local fire = place("fire_0", -1.6, 1.2).Owner:AddComponent(SpriteRenderAnimation)
    fire.Sprites = {sprite("fire_0"), sprite("fire_1"), sprite("fire_2"), sprite("fire_3")}
    fire.AnimWrapMode = AnimWrapMode.Loop

    hero = place("hero_1", 0, -0.8)
    hero.Owner:AddComponent(AnimControl)

    local chest = place("chest", 1.6, 1.2)
    -- A drag that starts on the chest still moves the map.
    chest.Owner:AddComponent(DragEventForward)
    local trigger = makeTouchable(chest.Owner, MapObjectBehaviour, Vector2.new(1.2, 1))
    trigger.onPointerClick:Add(function() say("The lid is heavy: press and hold") end)
    trigger.onLongPress:Add(function(event)
        if event.dragging then return end
        chest.sprite = sprite("chest_open")
        say("The chest is full of gold")
    end)
    trigger.onLongPressCancel:Add(function() chest.sprite = sprite("chest") end)
end

local function buildBar(body)
    local bar = ui.Image(body, "Bar", {0, -60, 0, 120}, ui.colors.panel).Owner
    bar.RectTransform.AnchorMin, bar.RectTransform.AnchorMax = Vector2.new(0.5, 0), Vector2.new(0.5, 0)
    bar:AddComponent(WidgetMatchScreenWidth)
    status = ui.Label(bar, "", {-100, 60, 470, 100}, {size = 26, align = "MiddleLeft"})
    ui.Button(bar, "Find hero", {245, 60, 180, 72}, function()
        mover:TryToStopDragCamera()
        mover:SetCameraPosition(heroPosition(), false)
        say("Here is your hero")
    end)
end

local walking = AnimClip.new()
walking.Sprites = {"Map/hero_0", "Map/hero_1", "Map/hero_2"}
walking.FramesPerSecond, walking.AnimWrapMode = 10, AnimWrapMode.PingPong
AnimCenter.I:Add("hero_walk", walking)

function map.open(body)
    local camera = GameRootBehaviour.I.SceneCamera
    designSize = camera.orthographicSize
    mover = CameraMovable.new(camera, false)
    mover:Adaptation()
    mover:SetMapRect(SIZE * -0.5, SIZE)
    mover:InitCameraMotion()

    SpriteMgr.I:PreloadSprites("Map")
    world = SceneObject.Create("Meadow")
    buildGround()
    buildCamp()
    buildBar(body)
    say("Drag the map, tap the grass to walk, or try the chest")
end

function map.update()
    if not walk then return end
    local position = heroPosition()
    hero.sortingOrder = orderAt(position.y)
    if not mover:IsDraging() then mover:SetCameraPosition(position) end
end

function map.close()
    walk = nil
    world:DestroyNow()
    SpriteMgr.I:UnloadSprites("Map")

    mover:DisposeCameraMotion()
    local camera = GameRootBehaviour.I.SceneCamera
    Tweens.Kill(camera.Transform)
    camera.Transform.LocalPosition = Vector3.new(0, 0, 0)
    camera.orthographicSize = designSize
end

return map
