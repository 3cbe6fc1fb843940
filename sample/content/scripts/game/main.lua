-- The game stage.

local home = require("home")
local navigation = require("navigation")
local server = require("server")

local GameRoot = class("GameRoot")

function GameRoot:ctor(root)
    -- The loading screen's landscape stays as the backdrop.
    LoadingDlg.I:ShowProgressText(false)

    GSoundMgr.I:Init(4)
    navigation.Start(root, home.Build(root))
    server.Connect(home.ShowServerStatus)

    local screen = GameMain.I.LoadSceneArgs.screen
    if screen then navigation.Open(screen) end
end

function GameRoot:Update()
    server.Update()
    navigation.Update()
end
