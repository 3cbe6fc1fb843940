-- Fetches a newer bundle of game scripts. The server has it as "cfg2.ab", and its MD5 as "cfg2.ab.md5".
-- The MD5 only tells a whole download from a broken one; it is the signature that the client trusts.

local patch = {}

local TIMEOUT = 10
local ATTEMPTS = 3

local function await(download, onProgress)
    while not download.IsDone do
        if onProgress then onProgress(download.Progress) end
        coroutine.yield(0.1)
    end
    return download.Error
end

-- Call it from a routine. Gives true, or false and the reason.
function patch.Update(url, onProgress)
    local manifest = HttpGetBytes.new(url .. "/cfg2.ab.md5", TIMEOUT, false)
    local problem = await(manifest)
    if problem then return false, problem.Message end

    local md5 = manifest.Bytes:match("^%x+")
    if not md5 then return false, "the server sent no MD5" end
    if md5 == LocalSave.GetString("patch", "md5") then return true end

    -- Named after its content, so that a cut download is only ever resumed by the same file.
    local partial = Application.PersistentDataPath .. "/" .. md5 .. ".download"
    for _ = 1, ATTEMPTS do
        problem = await(HttpGetFile.new(url .. "/cfg2.ab", partial, md5, TIMEOUT, false, true), onProgress)
        if not problem then
            File.WriteAllBytes(Application.PersistentDataPath .. "/LocalPatch/abs/cfg2.ab", File.ReadAllBytes(partial))
            File.Delete(partial)
            LocalSave.SetString("patch", "md5", md5)
            return true
        end
    end
    return false, problem.Message
end

return patch
