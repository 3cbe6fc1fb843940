-- Keeps a connection to the sample's server, whose port comes from "-Dserver_port=".

local server = {}

local CMD_GREET = 100
local ZONE_OFFSET = 8 * 3600
local PING_INTERVAL, DEAD_AFTER, RETRY_AFTER = 5000, 30000, 2000

local client

local function greet(report)
    client:SendAsyn(CMD_GREET, Dbase.new({name = "traveller"}), function(reply)
        if reply.errType then return report(reply.errDesc) end
        -- From here on the pings keep the game clock in step.
        TimeMgr.I:SetServerTimeInfo(reply.server_time, ZONE_OFFSET, 1, 0, 0)
        report(reply.greeting)
    end, 5)
end

-- `report` gets a line for the player whenever there is news.
function server.Connect(report)
    local port = Properties.I:GetPropertyInt("server_port", 0)
    if port == 0 then return report("Playing offline") end

    NetworkMgr.I:Init()
    client = RpcClient.new(PING_INTERVAL, DEAD_AFTER)
    NetworkMgr.I.OnMsgArrival = function(_, id, args)
        if id == RpcClient.PING_MSG_ID then client:OnMsgPing(id, args) end
    end

    local connect
    local function retry()
        report("Looking for the server…")
        TimerMgr.I:SetTimer("reconnect", RETRY_AFTER, connect, nil)
    end
    function connect()
        client:TryToConnect("127.0.0.1", port, function(connected)
            if connected then greet(report) else retry() end
        end)
    end
    client.OnConectionLost:Add(retry)
    connect()
end

function server.Update()
    if client then client:CheckSendKeepAliveMsg() end
end

return server
