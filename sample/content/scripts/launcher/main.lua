-- The launcher stage: brings the game's scripts up to date, then starts them.

local patch = require("patch")

local LauncherRoot = class("Launcher.LauncherRoot")

function LauncherRoot:ctor(root)
    local loading = LoadingDlg.I
    loading:ShowProgressText(true)

    root:StartRoutine(function()
        local url = Properties.I:GetProperty("patch_url")
        if url then
            local ok, problem = patch.Update(url, function(progress) loading:SetProgress(progress * 90, "Updating…") end)
            if not ok then LogMgr.I:Warning("The update failed: {0}", problem) end
        end
        loading:SetProgress(100, "Entering the valley…")
        coroutine.yield(0.6)
        GameMain.I:LoadScene("GameScene", Dbase.new({screen = Properties.I:GetProperty("screen")}))
    end)
end
