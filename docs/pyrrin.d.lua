---@meta
-- Generated from the bindings by `pyrrin-reference docs`; do not edit.

---@param fullName string
---@param base? table
---@param options? {abstract: boolean}
---@return table
function class(fullName, base, options) end

---False for nil and for a destroyed scene object, component or asset.
---@param object any
---@return boolean
function IsAlive(object) end

---@enum Alignment
Alignment = {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
}

---@class AmountRegulator: Component
---@field EnablePress boolean
---@field MaxValue integer
---@field MinValue integer
---@field ShowMaxButton boolean
---@field ShowWithMax boolean
---@field Value integer
---@field onValueChanged (fun(arg1: integer))|nil
AmountRegulator = {}

---Gives whether the value differs from the variable, and the variable's new value.
---@param variable integer
---@param value integer
---@return boolean, integer
function AmountRegulator.TrySetValue(variable, value) end

function AmountRegulator:AddAmount() end

function AmountRegulator:AddAmountTimer() end

---@param arg1 integer
---@return integer
function AmountRegulator:ClampValue(arg1) end

function AmountRegulator:OnClickAddBtn() end

function AmountRegulator:OnClickMaxBtn() end

function AmountRegulator:OnClickSubBtn() end

function AmountRegulator:OnPressAddBtn() end

function AmountRegulator:OnPressAddCancel() end

function AmountRegulator:OnPressSubBtn() end

function AmountRegulator:OnPressSubCancel() end

function AmountRegulator:Refresh() end

---@param initial integer
---@param maximum integer
---@param minimum integer
---@param showWithMax boolean
function AmountRegulator:SetData(initial, maximum, minimum, showWithMax) end

---@param arg1 integer
function AmountRegulator:SetValue(arg1) end

function AmountRegulator:SubAmount() end

function AmountRegulator:SubAmountTimer() end

---@class AnimCenter
---@field I AnimCenter
AnimCenter = {}

---@return AnimCenter
function AnimCenter.new() end

---@param key string
---@param clip AnimClip|nil
function AnimCenter:Add(key, clip) end

function AnimCenter:Dispose() end

---@param key string
---@return AnimClip
function AnimCenter:Get(key) end

---@class AnimClip
---@field AnimWrapMode AnimWrapMode
---@field FrameCount integer
---@field FramesPerSecond number
---@field Root string|nil
---@field Sprites List
---@field SubPaths List
AnimClip = {}

---@return AnimClip
function AnimClip.new() end

---@param clip AnimClip
---@return AnimClip
function AnimClip.NewOrCopy(clip) end

---@class AnimControl: Component
---@field currAnim AnimControl.Anim
AnimControl = {}

function AnimControl:DestoryAnim() end

---@param clip string
---@param wrapMode AnimWrapMode
function AnimControl:Play(clip, wrapMode) end

---@param clip string
---@param times integer
---@param lastFrameCallback (fun())|nil
function AnimControl:Play(clip, times, lastFrameCallback) end

---@param atlas USpriteAtlas|nil
---@param clip string
---@param wrapMode AnimWrapMode
function AnimControl:Play(atlas, clip, wrapMode) end

---@param atlas USpriteAtlas|nil
---@param clip string
---@param times integer
---@param lastFrameCallback (fun())|nil
function AnimControl:Play(atlas, clip, times, lastFrameCallback) end

---@param clip AnimClip|nil
---@param wrapMode AnimWrapMode
function AnimControl:Play(clip, wrapMode) end

---@param clip AnimClip|nil
---@param times integer
---@param lastFrameCallback (fun())|nil
function AnimControl:Play(clip, times, lastFrameCallback) end

---@param atlas USpriteAtlas|nil
---@param clip AnimClip|nil
---@param wrapMode AnimWrapMode
function AnimControl:Play(atlas, clip, wrapMode) end

---@param atlas USpriteAtlas|nil
---@param clip AnimClip|nil
---@param times integer
---@param lastFrameCallback (fun())|nil
function AnimControl:Play(atlas, clip, times, lastFrameCallback) end

---@class AnimControl.Anim
AnimControl.Anim = {}

function AnimControl.Anim:Dispose() end

function AnimControl.Anim:Replay() end

---@enum AnimWrapMode
AnimWrapMode = {
    Default = 0,
    Normal = 1,
    Loop = 2,
    PingPong = 3,
}

---@class Animator: Component
---@field NormalizedTime number
---@field speed number
---@field states any
Animator = {}

---@param stateName string
function Animator:Play(stateName) end

---@class Application
---@field DataPath string
---@field PersistentDataPath string
---@field Platform PlatformKind
---@field StreamingAssetsPath string
Application = {}

function Application.Quit() end

---@class AssertX
AssertX = {}

---States a precondition for the reader; checks nothing.
---@param condition any
---@param message string|nil
function AssertX.CheckCondition(condition, message) end

---@class Asset
---@field Name string
Asset = {}

---@class AssetPath
AssetPath = {}

---@param path1 string
---@param path2 string
---@return string
function AssetPath.Combine(path1, path2) end

---@param bundleName string
---@return string
function AssetPath.GetBundleHash(bundleName) end

---@param isSpriteAtlas boolean
---@param assetPath string
---@return string
function AssetPath.GetBundleName(isSpriteAtlas, assetPath) end

---@param path string|nil
---@return string|nil
function AssetPath.GetDirectoryName(path) end

---@param path string|nil
---@return string|nil
function AssetPath.GetExtension(path) end

---@param path string|nil
---@return string|nil
function AssetPath.GetFileName(path) end

---@param path string|nil
---@return string|nil
function AssetPath.GetFileNameWithoutExtension(path) end

---@param hashes Dbase|nil
function AssetPath.SetBundleHashes(hashes) end

---@class AsyncOperation
---@field IsDone boolean
AsyncOperation = {}

---@class AudioClip: Asset
---@field Length number
AudioClip = {}

---@class AudioListener: Component
AudioListener = {}

---@class AudioSource: Component
---@field IsPlaying boolean
---@field clip any
---@field pitch number
---@field playWhenEnabled boolean
---@field volume number
AudioSource = {}

function AudioSource:Pause() end

function AudioSource:Play() end

function AudioSource:Resume() end

function AudioSource:Stop() end

---@class BirdMove: Component
---@field FlyDistance number
---@field StartLocation Vector3
---@field TranslateSpeed number
---@field direction any
BirdMove = {}

---@enum BirdMove.Direction
BirdMove.Direction = {
    Up = 0,
    Down = 1,
    Left = 2,
    Right = 3,
    CurveLeftUp = 4,
    CurveRightUp = 5,
}

---@class BitOperation
BitOperation = {}

---@param bitLenth integer
---@param bits integer
---@param seed integer
---@return BitOperation
function BitOperation.new(bitLenth, bits, seed) end

---@param arg1 integer
---@return boolean
function BitOperation:CheckBit(arg1) end

---@class BlankDeviceUniqueIdentifier
---@field DeviceUniqueIdentifier string
BlankDeviceUniqueIdentifier = {}

---@param groupId string|nil
---@param groupKey string|nil
---@return boolean
function BlankDeviceUniqueIdentifier.JoinQQGroup(groupId, groupKey) end

---@class BoneDataAtlas: Component
---@field datas any
BoneDataAtlas = {}

---@param arg1 string
---@return List|nil
function BoneDataAtlas:GetBoneData(arg1) end

---@class BoundLayoutElement: LayoutElement
---@field heightFitter boolean
---@field includeSelf boolean
---@field padding any
---@field widthFitter boolean
BoundLayoutElement = {}

---@class BoxCollider2D: Collider2D
---@field size Vector2
BoxCollider2D = {}

---@class BreathingEffect: Component
---@field MaxScale number
---@field MinScale number
---@field ToMaxSpeed number
---@field ToMinSpeed number
BreathingEffect = {}

---@class Button: Selectable
---@field onClick Event
Button = {}

---@param arg1 (fun())|nil
function Button:BindButtonCallback(arg1) end

function Button:OnTextButtonEffect() end

---@param arg1 string
function Button:SetButtonChildsText(arg1) end

---@param arg1 string
function Button:SetButtonText(arg1) end

---@param arg1 string
function Button:SetButtonText2(arg1) end

function Button:SetImageBlack() end

function Button:SetImageGray() end

function Button:SetImageRaw() end

---@class ButtonGroup: Component
---@field Actived any
---@field Deactived any
ButtonGroup = {}

---@param enabled boolean
function ButtonGroup:SetEnabled(enabled) end

---@class BytesUtil
BytesUtil = {}

---@param path string|nil
---@param bytes string
---@return string
function BytesUtil.EscapeBom(path, bytes) end

---@class Camera: Component
---@field backgroundColor Color
---@field clears boolean
---@field depth number
---@field fieldOfView number
---@field orthographicSize number
---@field seesWorld boolean
---@field viewport Rect
Camera = {}

---@param arg1 Vector2
---@return Vector3
function Camera:ScreenToWorldPoint(arg1) end

---@param arg1 Vector3
---@return Vector2
function Camera:WorldToScreenPoint(arg1) end

---@class CameraMovable
---@field HH number
---@field HW number
---@field isDragInertiaEnable boolean
CameraMovable = {}

---@param camera Camera
---@param isCenterModeOfCamera boolean
---@return CameraMovable
function CameraMovable.new(camera, isCenterModeOfCamera) end

function CameraMovable:Adaptation() end

---@param position Vector3
---@return Vector3
function CameraMovable:CheckCameraPosition(position) end

---@param pixels Vector2
---@return Vector2
function CameraMovable:ConvertScreenDisplacementToWorld(pixels) end

function CameraMovable:DisposeCameraMotion() end

---@return number
function CameraMovable:GetStaticSpeed() end

function CameraMovable:InitCameraMotion() end

---@return boolean
function CameraMovable:IsDraging() end

---@param event PointerEventData
function CameraMovable:OnClickDragCamera(event) end

---@param event PointerEventData
function CameraMovable:OnDragCamera(event) end

---@param event PointerEventData
function CameraMovable:OnEndDragCamera(event) end

---@param event PointerEventData
function CameraMovable:OnStartDragCamera(event) end

---@param target Vector2
---@param followed? boolean
function CameraMovable:SetCameraPosition(target, followed) end

---@param corner Vector2
---@param width number
---@param height number
function CameraMovable:SetMapRect(corner, width, height) end

---@param corner Vector2
---@param size Vector2
function CameraMovable:SetMapRect(corner, size) end

---@return boolean
function CameraMovable:TryToStopDragCamera() end

---@class CameraOfMap: Component
CameraOfMap = {}

---@param rect Rect
function CameraOfMap:SetMapRect(rect) end

---@param position Vector2
function CameraOfMap:SetPosition(position) end

---@class Canvas: Component
---@field overrideSorting boolean
---@field sortingOrder integer
---@field worldCamera any
Canvas = {}

function Canvas.ForceUpdate() end

---@param arg1 Transform
---@param arg2 Vector2
---@param arg3 Camera|nil
---@return Vector2|nil
function Canvas.ScreenToLocalPoint(arg1, arg2, arg3) end

---@class CanvasGroup: Component
---@field alpha number
---@field blocksRaycasts boolean
---@field interactable boolean
CanvasGroup = {}

---@class Carrowel: Component
---@field cellWidth number
---@field curCenterItem CarrowelItem
---@field defaultDepth boolean
---@field depthCurve Curve
---@field depthFactor integer
---@field factor number
---@field lerpDuration number
---@field listCarrowelItems any
---@field onEnterCenter Event
---@field onLeaveCenter Event
---@field positionCurve Curve
---@field scaleCurve Curve
---@field startCenterIndex integer
---@field yFixedPositionValue number
Carrowel = {}

function Carrowel:DisableLerpTween() end

function Carrowel:Init() end

---@param list (CarrowelItem|nil)[]|List
---@param positionCurve Curve|nil
---@param scaleCurve Curve|nil
function Carrowel:Init(list, positionCurve, scaleCurve) end

---@param list (CarrowelItem|nil)[]|List
---@param startIndex integer
---@param positionCurve Curve|nil
---@param scaleCurve Curve|nil
function Carrowel:Init(list, startIndex, positionCurve, scaleCurve) end

function Carrowel:OnBtnLeftClick() end

function Carrowel:OnBtnRightClick() end

function Carrowel:OnDragCarrowelEnd() end

---@param delta Vector2
function Carrowel:OnDragCarrowelMove(delta) end

---@param selectItem CarrowelItem
function Carrowel:SetHorizontalTargetItemIndex(selectItem) end

---@param fValue number
function Carrowel:UpdateCarrowel(fValue) end

---@class CarrowelItem: Component
---@field CenterOffSet number
---@field CurveOffSetIndex integer
---@field IsCenter boolean
---@field ItemImage any
---@field OnSetSelectStateEvent Event
---@field RealIndex integer
---@field ScrollView any
CarrowelItem = {}

---@param scrollView Carrowel|nil
---@param itemImage Image|nil
function CarrowelItem:Init(scrollView, itemImage) end

function CarrowelItem:OnClickCarrowelItem() end

---@param depthCurveValue number
---@param depthFactor integer
---@param itemCount number
function CarrowelItem:SetItemDepth(depthCurveValue, depthFactor, itemCount) end

---@param isCenter boolean
function CarrowelItem:SetSelectState(isCenter) end

---@param x number
---@param y number
---@param scale number
function CarrowelItem:UpdateScrollViewItems(x, y, scale) end

---@class ChannelSdk
---@field InitResult ChannelSdkResult
---@field IsChannelHasExitDialog boolean
---@field OnCallback (fun(arg1: string, arg2: string))|nil
ChannelSdk = {}

---@param arg1 integer
function ChannelSdk.CallFunction(arg1) end

---@param arg1 ShareInfo
function ChannelSdk.CallSDKShare(arg1) end

---@param arg1 GameRoleInfo
function ChannelSdk.CreateRole(arg1) end

---@param arg1 GameRoleInfo
function ChannelSdk.EnterGame(arg1) end

---@return boolean
function ChannelSdk.EnterUserCenter() end

---@param arg1 GameRoleInfo
function ChannelSdk.EnterYunKeFuCenter(arg1) end

---@return string
function ChannelSdk.GetChannelName() end

---@return integer
function ChannelSdk.GetChannelType() end

---@return string
function ChannelSdk.GetChannelVersion() end

---@param arg1 string
---@return string
function ChannelSdk.GetConfigValue(arg1) end

---@return string
function ChannelSdk.GetDeviceId() end

---@return string
function ChannelSdk.GetOaid() end

---@return string
function ChannelSdk.GetParentChannelType() end

---@return string
function ChannelSdk.GetUserId() end

---@return boolean
function ChannelSdk.HideToolBar() end

function ChannelSdk.Init() end

function ChannelSdk.InitSdk() end

---@param arg1 integer
---@return boolean
function ChannelSdk.IsFunctionSupported(arg1) end

---@return boolean
function ChannelSdk.IsGlobalSdkType() end

function ChannelSdk.Login() end

function ChannelSdk.Logout() end

---@param arg1 OrderInfo
---@param arg2 GameRoleInfo
function ChannelSdk.Pay(arg1, arg2) end

function ChannelSdk.Quit() end

function ChannelSdk.QuitApplication() end

---@return string
function ChannelSdk.SDKVersion() end

function ChannelSdk.ShowPrivacy() end

---@param arg1 integer
---@return boolean
function ChannelSdk.ShowToolBar(arg1) end

---@param arg1 GameRoleInfo
function ChannelSdk.UpdateRole(arg1) end

---@class ChannelSdkResult
---@field Error string|nil
---@field IsInitFinished boolean
---@field IsInitSuccess boolean
---@field IsPrivacyAgreed boolean
---@field IsPrivacyGot boolean
ChannelSdkResult = {}

---@return ChannelSdkResult
function ChannelSdkResult.new() end

---@class CircleCollider2D: Collider2D
---@field radius number
CircleCollider2D = {}

---What the name of a native class stands for.
---@class Class
Class = {}

---@class ClipboardManager
ClipboardManager = {}

---@param arg1 string
function ClipboardManager.CopyToClipboard(arg1) end

---@class Collider2D: Component
---@field offset Vector2
Collider2D = {}

---@class Color
---@field a number
---@field b number
---@field g number
---@field r number
---@operator add(Color): Color
---@operator mul(Color): Color
---@operator mul(number): Color
---@operator sub(Color): Color
Color = {}

---@param r number
---@param g number
---@param b number
---@param a? number
---@return Color
function Color.new(r, g, b, a) end

---@param from Color
---@param to Color
---@param t number
---@return Color
function Color.Lerp(from, to, t) end

---@param alpha number
---@return Color
function Color:WithAlpha(alpha) end

---@class CombatAnimEvent: Component
---@field OnStartCombatEvent (fun())|nil
CombatAnimEvent = {}

---@class Component: Entity
---@field Enabled boolean
---@field IsActiveAndEnabled boolean
---@field Name string
---@field Owner SceneObject
---@field RectTransform RectTransform
---@field Transform Transform
Component = {}

function Component:Destroy() end

function Component:DestroyNow() end

---@param class Class
---@return Component
function Component:GetComponent(class) end

---@param typeName string
---@return Component
function Component:GetComponent(typeName) end

---@param class Class
---@param includeInactive? boolean
---@return Component
function Component:GetComponentInChildren(class, includeInactive) end

---@param class Class
---@param includeInactive? boolean
---@return Component
function Component:GetComponentInParents(class, includeInactive) end

---@param class Class
---@return List
function Component:GetComponents(class) end

---@param class Class
---@param includeInactive? boolean
---@return List
function Component:GetComponentsInChildren(class, includeInactive) end

---@param id RoutineId
---@return boolean
function Component:IsRoutineRunning(id) end

---@param arg1 boolean
function Component:SetActive2(arg1) end

---@param arg1 boolean
function Component:SetActiveEx(arg1) end

---@param routine function
---@return RoutineId
function Component:StartRoutine(routine) end

function Component:StopAllRoutines() end

---@param id RoutineId
function Component:StopRoutine(id) end

---@class CompressUtil
CompressUtil = {}

---@param data string
---@return string
function CompressUtil.ArchiveGZipCompress(data) end

---@param data string
---@param offset integer
---@param count integer
---@return string
function CompressUtil.ArchiveGZipCompress(data, offset, count) end

---@param data string
---@return string
function CompressUtil.ArchiveGZipDecompress(data) end

---@param data string
---@param offset integer
---@param count integer
---@return string
function CompressUtil.ArchiveGZipDecompress(data, offset, count) end

---@param data string
---@return string
function CompressUtil.DeflateCompress(data) end

---@param data string
---@param offset integer
---@param count integer
---@return string
function CompressUtil.DeflateCompress(data, offset, count) end

---@param data string
---@return string
function CompressUtil.DeflateDecompress(data) end

---@param data string
---@param offset integer
---@param count integer
---@return string
function CompressUtil.DeflateDecompress(data, offset, count) end

---@param data string
---@return string
function CompressUtil.GZipCompress(data) end

---@param data string
---@param offset integer
---@param count integer
---@return string
function CompressUtil.GZipCompress(data, offset, count) end

---@param data string
---@return string
function CompressUtil.GZipDecompress(data) end

---@param data string
---@param offset integer
---@param count integer
---@return string
function CompressUtil.GZipDecompress(data, offset, count) end

---@class ContentSizeFitter: Component
---@field horizontalFit any
---@field verticalFit any
ContentSizeFitter = {}

---@class CsvHelper
CsvHelper = {}

---@param arg1 string|nil
---@return List|nil
function CsvHelper.TryParse(arg1) end

---@class CsvStandard
CsvStandard = {}

---@param arg1 string
---@return CsvStandard
function CsvStandard.new(arg1) end

function CsvStandard:Dispose() end

---@return List|nil
function CsvStandard:ReadLine() end

---@return List
function CsvStandard:ReadWhole() end

---@class Curve
Curve = {}

---@param keys (Keyframe)[]|List
---@param wrap? CurveWrap
---@return Curve
function Curve.new(keys, wrap) end

---@param startTime number
---@param startValue number
---@param endTime number
---@param endValue number
---@return Curve
function Curve.Linear(startTime, startValue, endTime, endValue) end

---@param time number
---@return number
function Curve:Evaluate(time) end

---@enum CurveWrap
CurveWrap = {
    Clamp = 0,
    Loop = 1,
}

---@class CutoutMatching: Component
CutoutMatching = {}

---@return boolean
function CutoutMatching:HasCutout() end

function CutoutMatching:Match() end

---@class CyclicScroll: Component
---@field Duration number
---@field EndValue number
---@field IsMovable boolean
---@field StartValue number
---@field Vertical boolean
CyclicScroll = {}

function CyclicScroll:AdjustValue() end

---@param startValue number
---@param endValue number
---@param duration number
---@param vertical boolean
function CyclicScroll:SetData(startValue, endValue, duration, vertical) end

---@param duration number
function CyclicScroll:SetTime(duration) end

---A time is seconds since 1970-01-01 UTC. Weeks start on Monday.
---@class DateMgr: TimerMgr
---@field Game DateMgr
---@field Local DateMgr
---@field ONE_DAY integer
---@field ONE_HOUR integer
---@field ONE_MIN integer
---@field ONE_SEC integer
---@field ONE_WEEK integer
---@field Now integer
---@field OnShiftTimeChanged Event
---@field ShiftTimeValue integer
---@field StartTimeOfSetScale integer
---@field TimeScale integer
---@field ZoneOffset integer
---@field ZoneOffsetMS integer
DateMgr = {}

---@param zoneOffset integer
---@return DateMgr
function DateMgr.new(zoneOffset) end

---@param at integer
---@return integer
function DateMgr.FromGameToLocal(at) end

---@param at DateTime
---@return DateTime
function DateMgr.FromGameToLocal(at) end

---@param at integer
---@return integer
function DateMgr.FromLocalToGame(at) end

---@param at DateTime
---@return DateTime
function DateMgr.FromLocalToGame(at) end

---@param interval integer
---@param unit integer
---@param refTime integer
---@return integer
function DateMgr:CalcDuration(interval, unit, refTime) end

---@param interval integer
---@param unit integer
---@param refTime integer
---@return integer
function DateMgr:CalcFloorTime(interval, unit, refTime) end

---@param target DateMgr
---@param at integer
---@return integer
function DateMgr:ConvertLocalZone(target, at) end

---@param target DateMgr
---@param at DateTime
---@return DateTime
function DateMgr:ConvertLocalZone(target, at) end

---@param text string
---@param pattern string
---@return DateTime
function DateMgr:GetDate(text, pattern) end

---@return DateTime
function DateMgr:GetDate() end

---@param time integer
---@return DateTime
function DateMgr:GetDate(time) end

---@param date DateTime
---@return DateTime
function DateMgr:GetDate(date) end

---@return integer
function DateMgr:GetDayOfWeek() end

---@param time integer
---@return integer
function DateMgr:GetDayOfWeek(time) end

---@param date DateTime
---@return integer
function DateMgr:GetDayOfWeek(date) end

---@return DateTime
function DateMgr:GetDayStartDate() end

---@param time integer
---@return DateTime
function DateMgr:GetDayStartDate(time) end

---@param date DateTime
---@return DateTime
function DateMgr:GetDayStartDate(date) end

---@return integer
function DateMgr:GetDayStartTime() end

---@param time integer
---@return integer
function DateMgr:GetDayStartTime(time) end

---@param date DateTime
---@return integer
function DateMgr:GetDayStartTime(date) end

---@return integer
function DateMgr:GetHourOfDay() end

---@param time integer
---@return integer
function DateMgr:GetHourOfDay(time) end

---@param date DateTime
---@return integer
function DateMgr:GetHourOfDay(date) end

---@return DateTime
function DateMgr:GetHourStartDate() end

---@param time integer
---@return DateTime
function DateMgr:GetHourStartDate(time) end

---@param date DateTime
---@return DateTime
function DateMgr:GetHourStartDate(date) end

---@return integer
function DateMgr:GetHourStartTime() end

---@param time integer
---@return integer
function DateMgr:GetHourStartTime(time) end

---@param date DateTime
---@return integer
function DateMgr:GetHourStartTime(date) end

---@return integer
function DateMgr:GetLocalDay() end

---@param time integer
---@return integer
function DateMgr:GetLocalDay(time) end

---@param date DateTime
---@return integer
function DateMgr:GetLocalDay(date) end

---@param days integer
---@return integer
function DateMgr:GetLocalTimeByDay(days) end

---@param weeks integer
---@return integer
function DateMgr:GetLocalTimeByWeek(weeks) end

---@return integer
function DateMgr:GetLocalWeek() end

---@param time integer
---@return integer
function DateMgr:GetLocalWeek(time) end

---@param date DateTime
---@return integer
function DateMgr:GetLocalWeek(date) end

---@param date DateTime
---@return integer
function DateMgr:GetMicroSecond(date) end

---@return DateTime
function DateMgr:GetMonthStartDate() end

---@param time integer
---@return DateTime
function DateMgr:GetMonthStartDate(time) end

---@param date DateTime
---@return DateTime
function DateMgr:GetMonthStartDate(date) end

---@return integer
function DateMgr:GetMonthStartTime() end

---@param time integer
---@return integer
function DateMgr:GetMonthStartTime(time) end

---@param date DateTime
---@return integer
function DateMgr:GetMonthStartTime(date) end

---@return integer
function DateMgr:GetRemainTimeOfToday() end

---@return integer
function DateMgr:GetTime() end

---@param date DateTime
---@return integer
function DateMgr:GetTime(date) end

---@param text string
---@param pattern string
---@return integer
function DateMgr:GetTime(text, pattern) end

---@param pattern string
---@return string
function DateMgr:GetTimeDesc(pattern) end

---@param at integer
---@param pattern string
---@return string
function DateMgr:GetTimeDesc(at, pattern) end

---@param at DateTime
---@param pattern string
---@return string
function DateMgr:GetTimeDesc(at, pattern) end

---@param hour integer
---@param minute integer
---@param second integer
---@return integer
function DateMgr:GetTodayTime(hour, minute, second) end

---@return DateTime
function DateMgr:GetWeekStartDate() end

---@param time integer
---@return DateTime
function DateMgr:GetWeekStartDate(time) end

---@param date DateTime
---@return DateTime
function DateMgr:GetWeekStartDate(date) end

---@return integer
function DateMgr:GetWeekStartTime() end

---@param time integer
---@return integer
function DateMgr:GetWeekStartTime(time) end

---@param date DateTime
---@return integer
function DateMgr:GetWeekStartTime(date) end

---@return DateTime
function DateMgr:GetYearStartDate() end

---@param time integer
---@return DateTime
function DateMgr:GetYearStartDate(time) end

---@param date DateTime
---@return DateTime
function DateMgr:GetYearStartDate(date) end

---@return integer
function DateMgr:GetYearStartTime() end

---@param time integer
---@return integer
function DateMgr:GetYearStartTime(time) end

---@param date DateTime
---@return integer
function DateMgr:GetYearStartTime(date) end

---@param start integer
---@param period integer
---@return boolean
function DateMgr:IsDuringPeriod(start, period) end

---@param time integer
---@return boolean
function DateMgr:IsSameDay(time) end

---@param a integer
---@param b integer
---@return boolean
function DateMgr:IsSameDay(a, b) end

---@param a DateTime
---@param b DateTime
---@return boolean
function DateMgr:IsSameDay(a, b) end

---@param a integer
---@param b integer
---@return boolean
function DateMgr:IsSameHalfDay(a, b) end

---@param a DateTime
---@param b DateTime
---@return boolean
function DateMgr:IsSameHalfDay(a, b) end

---@param a integer
---@param b integer
---@return boolean
function DateMgr:IsSameMonth(a, b) end

---@param a DateTime
---@param b DateTime
---@return boolean
function DateMgr:IsSameMonth(a, b) end

---@param a integer
---@param b integer
---@param boundary integer
---@return boolean
function DateMgr:IsSameSectionByDay(a, b, boundary) end

---@param a DateTime
---@param b DateTime
---@param boundary integer
---@return boolean
function DateMgr:IsSameSectionByDay(a, b, boundary) end

---@param a integer
---@param b integer
---@return boolean
function DateMgr:IsSameWeek(a, b) end

---@param a DateTime
---@param b DateTime
---@return boolean
function DateMgr:IsSameWeek(a, b) end

---@param a integer
---@param b integer
---@return boolean
function DateMgr:IsSameYear(a, b) end

---@param a DateTime
---@param b DateTime
---@return boolean
function DateMgr:IsSameYear(a, b) end

---@param seconds integer
function DateMgr:SetShiftTimeValue(seconds) end

---@param scale integer
---@param startTime integer
function DateMgr:SetTimeScale(scale, startTime) end

---@class DateMgr.TimeUnitType
---@field Day integer
---@field Hour integer
---@field Minute integer
---@field Month integer
---@field Second integer
---@field Week integer
---@field Year integer
DateMgr.TimeUnitType = {}

---@class DateTime
---@field Date DateTime
---@field Day integer
---@field DayOfWeek integer Sunday is 0.
---@field DayOfYear integer
---@field Hour integer
---@field Kind DateTimeKind
---@field Millisecond integer
---@field Minute integer
---@field Month integer
---@field Second integer
---@field Ticks integer
---@field Year integer
DateTime = {}

---@param year integer
---@param month integer
---@param day integer
---@param hour? integer
---@param minute? integer
---@param second? integer
---@param kind? DateTimeKind
---@return DateTime
function DateTime.new(year, month, day, hour, minute, second, kind) end

---@param days integer
---@return DateTime
function DateTime:AddDays(days) end

---@param months integer
---@return DateTime
function DateTime:AddMonths(months) end

---@param seconds integer
---@return DateTime
function DateTime:AddSeconds(seconds) end

---@param years integer
---@return DateTime
function DateTime:AddYears(years) end

---@param pattern? string
---@return string
function DateTime:ToString(pattern) end

---@enum DateTimeKind
DateTimeKind = {
    Unspecified = 0,
    Utc = 1,
    Local = 2,
}

---`db.k` and `db[k]` read and write the entry k, unless a member has that name.
---@class Dbase
---@field Count integer
---@field Keys List
---@field Values List
---@field [string] any
---@operator len: integer
Dbase = {}

---@return Dbase
function Dbase.new() end

---@param capacity integer
---@return Dbase
function Dbase.new(capacity) end

---@param ignoreCase boolean
---@return Dbase
function Dbase.new(ignoreCase) end

---@param db Dbase
---@return Dbase
function Dbase.new(db) end

---@param hashset StringDict
---@return Dbase
function Dbase.new(hashset) end

---@param paras (any)[]|List
---@return Dbase
function Dbase.new(paras) end

---@param json string|nil
---@return Dbase
function Dbase.RestoreJson(json) end

---@param db Dbase|nil
---@return string
function Dbase.SaveJson(db) end

---@param key string
---@param value any
function Dbase:Add(key, value) end

function Dbase:Clear() end

---@param key string
---@return boolean
function Dbase:ContainsKey(key) end

---@param db Dbase
function Dbase:CopyDbase(db) end

---@param db Dbase
function Dbase:DeepCopyDbase(db) end

---@param db Dbase
function Dbase:ImportDbase(db) end

---@param key string
---@return any
function Dbase:Query(key) end

---@param idx integer
---@return any
function Dbase:Query(idx) end

---@param idx string
---@param df? boolean
---@return boolean
function Dbase:QueryBoolean(idx, df) end

---@param idx string
---@return Dbase
function Dbase:QueryDbase(idx) end

---@param idx string
---@return List
function Dbase:QueryDbaseArray(idx) end

---@param idx string
---@return List
function Dbase:QueryDbaseList(idx) end

---@param idx string
---@param df? number
---@return number
function Dbase:QueryFloat(idx, df) end

---@param idx string
---@param df? integer
---@return integer
function Dbase:QueryInt(idx, df) end

---@param idx string
---@return integer
function Dbase:QueryInt64(idx) end

---@param idx string
---@return List
function Dbase:QueryIntArray(idx) end

---@param idx string
---@return List
function Dbase:QueryIntList(idx) end

---@param idx string
---@param df? integer
---@return integer
function Dbase:QueryLong(idx, df) end

---@param idx string
---@return List
function Dbase:QueryLongArray(idx) end

---@param idx string
---@return string|nil
function Dbase:QueryString(idx) end

---@param idx string
---@param defaultValue string|nil
---@return string|nil
function Dbase:QueryString(idx, defaultValue) end

---@param idx string
---@return List
function Dbase:QueryStringArray(idx) end

---@param idx string
---@return List
function Dbase:QueryStringList(idx) end

---@param key string
---@return boolean
function Dbase:Remove(key) end

---@param idx string
---@return integer
function Dbase:SafeQueryInt(idx) end

---@param idx string
---@return integer
function Dbase:SafeQueryLong(idx) end

---@param key string
---@param value any
function Dbase:Set(key, value) end

---@param key string
---@return boolean, any
function Dbase:TryGetValue(key) end

---@param key string
---@return boolean, boolean
function Dbase:TryGetValueBool(key) end

---@param key string
---@return boolean, Dbase
function Dbase:TryGetValueDbase(key) end

---@param key string
---@return boolean, number
function Dbase:TryGetValueDouble(key) end

---@param key string
---@return boolean, integer
function Dbase:TryGetValueInt(key) end

---@param key string
---@return boolean, integer
function Dbase:TryGetValueLong(key) end

---@param key string
---@return boolean, string|nil
function Dbase:TryGetValueString(key) end

---@param idx string
---@param df? integer
---@return integer
function Dbase:UncheckQueryInt(idx, df) end

---@class DbaseExtension
DbaseExtension = {}

---@param v any
---@return integer
function DbaseExtension.Convert2Int(v) end

---@param v any
---@return integer
function DbaseExtension.Convert2Int64(v) end

---@param dbase Dbase
---@param idx integer
---@return any
function DbaseExtension.Query(dbase, idx) end

---@param dbase Dbase
---@param idx string
---@param df? boolean
---@return boolean
function DbaseExtension.QueryBoolean(dbase, idx, df) end

---@param dbase Dbase
---@param idx string
---@return Dbase
function DbaseExtension.QueryDbase(dbase, idx) end

---@param dbase Dbase
---@param idx string
---@return List
function DbaseExtension.QueryDbaseArray(dbase, idx) end

---@param dbase Dbase
---@param idx string
---@return List
function DbaseExtension.QueryDbaseList(dbase, idx) end

---@param dbase Dbase
---@param idx string
---@param df? number
---@return number
function DbaseExtension.QueryFloat(dbase, idx, df) end

---@param dbase Dbase
---@param idx string
---@param df? integer
---@return integer
function DbaseExtension.QueryInt(dbase, idx, df) end

---@param dbase Dbase
---@param idx string
---@return integer
function DbaseExtension.QueryInt64(dbase, idx) end

---@param dbase Dbase
---@param idx string
---@return List
function DbaseExtension.QueryIntArray(dbase, idx) end

---@param dbase Dbase
---@param idx string
---@return List
function DbaseExtension.QueryIntList(dbase, idx) end

---@param dbase Dbase
---@param idx string
---@param df? integer
---@return integer
function DbaseExtension.QueryLong(dbase, idx, df) end

---@param dbase Dbase
---@param idx string
---@return List
function DbaseExtension.QueryLongArray(dbase, idx) end

---@param dbase Dbase
---@param idx string
---@return string|nil
function DbaseExtension.QueryString(dbase, idx) end

---@param dbase Dbase
---@param idx string
---@param defaultValue string|nil
---@return string|nil
function DbaseExtension.QueryString(dbase, idx, defaultValue) end

---@param dbase Dbase
---@param idx string
---@return List
function DbaseExtension.QueryStringArray(dbase, idx) end

---@param dbase Dbase
---@param idx string
---@return List
function DbaseExtension.QueryStringList(dbase, idx) end

---@param dbase Dbase
---@param idx string
---@return integer
function DbaseExtension.SafeQueryInt(dbase, idx) end

---@param dbase Dbase
---@param idx string
---@return integer
function DbaseExtension.SafeQueryLong(dbase, idx) end

---@param dbase Dbase
---@param idx string
---@param df? integer
---@return integer
function DbaseExtension.UncheckQueryInt(dbase, idx, df) end

---@class Decimal
Decimal = {}

---@return number
function Decimal:ToDouble() end

---@class DestoryOnPlayEnd: Component
DestoryOnPlayEnd = {}

---@class DownloadHandler
DownloadHandler = {}

---@class DownloadHandlerFileRange: DownloadHandler
---@field CurFileSize integer
---@field DownloadProgress number
---@field DownloadedSizeUpdateEvent Event
---@field FileSize integer
---@field Path string
---@field Speed number
---@field StartDownloadEvent Event
DownloadHandlerFileRange = {}

---@param path string
---@param request WebRequest|nil
---@return DownloadHandlerFileRange
function DownloadHandlerFileRange.new(path, request) end

function DownloadHandlerFileRange:Dispose() end

function DownloadHandlerFileRange:SafeCloseStream() end

---@class DragEventForward: Component
---@field m_Parent any
DragEventForward = {}

---@class Drawable: Component
---@field color Color
---@field material any
Drawable = {}

---@param from number
---@param to number
---@param duration number
function Drawable:DoTwinkle(from, to, duration) end

---@return number
function Drawable:GetAlpha() end

---@param arg1 number
function Drawable:SetAlpha(arg1) end

---@class DropText
---@field WidgetText Text
---@field gameObject SceneObject
---@field transform Transform
DropText = {}

---@param amount string
---@param worldPosition Vector3
---@param dropType integer
---@param isOutline boolean
---@param outlineColor Color
---@param warning boolean
---@param parent Transform|nil
---@param canvas Canvas
---@return DropText
function DropText.Create(amount, worldPosition, dropType, isOutline, outlineColor, warning, parent, canvas) end

---@param amount string
---@param worldPosition Vector3
---@param dropType integer
---@param outlineColor Color
---@param warning boolean
---@param parent Transform|nil
---@param canvas Canvas
---@return DropText
function DropText.CreateWithOutline(amount, worldPosition, dropType, outlineColor, warning, parent, canvas) end

---@param amount string
---@param worldPosition Vector3
---@param dropType integer
---@param warning boolean
---@param parent Transform|nil
---@param canvas Canvas
---@return DropText
function DropText.CreateWithoutOutline(amount, worldPosition, dropType, warning, parent, canvas) end

---@class DropTextPopUpType
---@field POPUP_LEFT integer
---@field POPUP_RIGHT integer
---@field POPUP_UP integer
DropTextPopUpType = {}

---@class Dropdown: Selectable
---@field captionText any
---@field isOpen boolean
---@field item any
---@field list any
---@field onValueChanged Event
---@field options any
---@field value integer
Dropdown = {}

function Dropdown:Close() end

function Dropdown:Open() end

---@enum Ease
Ease = {
    Linear = 0,
    OutQuad = 1,
    InSine = 2,
    OutSine = 3,
}

---@enum EaseType
EaseType = {
    EaseInQuad = 0,
    EaseOutQuad = 1,
    EaseInOutQuad = 2,
    EaseInCubic = 3,
    EaseOutCubic = 4,
    EaseInOutCubic = 5,
    EaseInQuart = 6,
    EaseOutQuart = 7,
    EaseInOutQuart = 8,
    EaseInQuint = 9,
    EaseOutQuint = 10,
    EaseInOutQuint = 11,
    EaseInSine = 12,
    EaseOutSine = 13,
    EaseInOutSine = 14,
    EaseInExpo = 15,
    EaseOutExpo = 16,
    EaseInOutExpo = 17,
    EaseInCirc = 18,
    EaseOutCirc = 19,
    EaseInOutCirc = 20,
    Linear = 21,
    Spring = 22,
    EaseInBounce = 23,
    EaseOutBounce = 24,
    EaseInOutBounce = 25,
    EaseInBack = 26,
    EaseOutBack = 27,
    EaseInOutBack = 28,
    EaseInElastic = 29,
    EaseOutElastic = 30,
    EaseInOutElastic = 31,
}

---@class EmbededPackage: IPackage
---@field I EmbededPackage
EmbededPackage = {}

---@param arg1 string
---@param arg2 string
function EmbededPackage:RegisterAssembly(arg1, arg2) end

---@class Entity
Entity = {}

---@class ErrType
---@field COMMAND_DROP_COMMAND integer
---@field COMMAND_HAS_DONE_COMMON_ERR integer
---@field COMMAND_HAS_DONE_SUCC integer
---@field COMMON_ERR integer
---@field NETWORK_EXCEPTION integer
---@field SUCCESS integer
---@field TIMEOUT integer
ErrType = {}

---@class Event
---@field Count integer
Event = {}

---@param handler (fun())|nil
function Event:Add(handler) end

function Event:Clear() end

---@param handler (fun())|nil
function Event:Remove(handler) end

---@class EventSystem
EventSystem = {}

---@param screenPoint Vector2
---@return List
function EventSystem.RaycastAll(screenPoint) end

---@class EventTriggerListener: Component
---@field ignoreDragginClick boolean
---@field ignoreLongTimePress boolean
---@field isLongTimePress boolean
---@field longTimePressTime number
---@field onBeginDrag Event
---@field onDrag Event
---@field onDrop Event
---@field onEndDrag Event
---@field onPointerClick Event
---@field onPointerDown Event
---@field onPointerEnter Event
---@field onPointerExit Event
---@field onPointerUp Event
EventTriggerListener = {}

---@class Exception
---@field Message string
Exception = {}

---@class ExceptionShell: Exception
---@field inner Exception
---@field state string|nil
ExceptionShell = {}

---@param inner Exception|nil
---@return ExceptionShell
function ExceptionShell.new(inner) end

---@param state string|nil
---@param inner Exception|nil
---@return ExceptionShell
function ExceptionShell.new(state, inner) end

---@class FTree
FTree = {}

---@return FTree
function FTree.new() end

---@param arg1 string|nil
---@return string|nil
function FTree:Filter(arg1) end

---@param arg1 string
function FTree:InsertNoSense(arg1) end

---@param arg1 string
function FTree:InsertWord(arg1) end

---@param arg1 string|nil
---@return boolean
function FTree:Validate(arg1) end

---@class File
File = {}

---@param path string
function File.Delete(path) end

---@param path string
---@return boolean
function File.Exists(path) end

---@param path string
---@return string
function File.ReadAllBytes(path) end

---Makes missing folders, and replaces the file in one step.
---@param path string
---@param bytes string
function File.WriteAllBytes(path, bytes) end

---@enum FitMode
FitMode = {
    Unconstrained = 0,
    MinSize = 1,
    PreferredSize = 2,
}

---@class FlipTweenBehaviour: Flippable
---@field Back any
---@field Duration number
---@field Front any
---@field Group any
---@field IsAtFront boolean
---@field IsTweening boolean
FlipTweenBehaviour = {}

function FlipTweenBehaviour:Complete() end

---@param group FlipTweenGroup|nil
---@param store boolean
function FlipTweenBehaviour:SetGroup(group, store) end

---@class FlipTweenGroup: Flippable
---@field Count integer
FlipTweenGroup = {}

---@param arg1 FlipTweenBehaviour
function FlipTweenGroup:Register(arg1) end

---@param arg1 FlipTweenBehaviour
function FlipTweenGroup:Unregister(arg1) end

---@class Flippable: Component
Flippable = {}

---@param onFinish (fun())|nil
function Flippable:ToBack(onFinish) end

---@param tween? boolean
---@param onFinish? (fun())|nil
function Flippable:ToBack(tween, onFinish) end

---@param onFinish? (fun())|nil
function Flippable:ToBackNoTween(onFinish) end

---@param onFinish (fun())|nil
function Flippable:ToFront(onFinish) end

---@param tween? boolean
---@param onFinish? (fun())|nil
function Flippable:ToFront(tween, onFinish) end

---@param onFinish? (fun())|nil
function Flippable:ToFrontNoTween(onFinish) end

---A deterministic number with 20 fraction bits. Angles go in as degrees and come out as radians.
---@class Float
---@field DECIMAL_DOT_1 Float
---@field DECIMAL_DOT_2 Float
---@field DECIMAL_DOT_3 Float
---@field DECIMAL_DOT_4 Float
---@field __DEGS_PER_RAD Float
---@field __E Float
---@field __EPSILON Float
---@field __FAST_SIN_MAGIC_B Float
---@field __FAST_SIN_MAGIC_C Float
---@field __FAST_SIN_MAGIC_NUMER Float
---@field __Half_PI Float
---@field __Inv_Two_Pi Float
---@field __LOG_E_10 Float
---@field __PI Float
---@field __RADS_PER_DEG Float
---@field __SQUARD_PI Float
---@field __Two_PI Float
---@field inverse_1_2 Float
---@field inverse_1_3 Float
---@field inverse_1_4 Float
---@field inverse_1_5 Float
---@field inverse_1_6 Float
---@field inverse_1_7 Float
---@field inverse_1_8 Float
---@field inverse_1_9 Float
---@field maximum Float
---@field minimum Float
---@field sizeInBytes integer
---@field unit Float
---@field zero Float
---@field db_value number
---@field flt_value number
---@field int_value integer
---@field internal_value integer
---@operator add(Float): Float
---@operator add(integer): Float
---@operator add(number): Float
---@operator add(number): Float
---@operator div(Float): Float
---@operator div(integer): Float
---@operator div(number): Float
---@operator div(number): Float
---@operator mod(Float): Float
---@operator mod(integer): Float
---@operator mod(number): Float
---@operator mod(number): Float
---@operator mul(Float): Float
---@operator mul(integer): Float
---@operator mul(number): Float
---@operator mul(number): Float
---@operator mul(Float3): Float3
---@operator mul(Float4): Float4
---@operator sub(Float): Float
---@operator sub(integer): Float
---@operator sub(number): Float
---@operator sub(number): Float
---@operator unm: Float
Float = {}

---@param f Float
---@return Float
function Float.Abs(f) end

---@param cval Float
---@param times? integer
---@return Float
function Float.Acos(cval, times) end

---@param sval Float
---@param times? integer
---@return Float
function Float.Asin(sval, times) end

---@param tval Float
---@param times? integer
---@return Float
function Float.Atan(tval, times) end

---@param f Float
---@return Float
function Float.Ceil(f) end

---@param f Float
---@param high Float
---@param low Float
---@return Float
function Float.Clamp(f, high, low) end

---@param angle Float
---@return Float
function Float.ClipAngle(angle) end

---@param angles Float
---@param times? integer
---@return Float
function Float.Cos(angles, times) end

---@param angles Float
---@return Float
function Float.DEGS_2_RADS(angles) end

---Gives the value and the offset after it.
---@param buf string
---@param offset integer
---@return Float, integer
function Float.Deserialize(buf, offset) end

---@param n Float
---@param times? integer
---@return Float
function Float.Exp(n, times) end

---@param angles Float
---@return Float
function Float.FastCos(angles) end

---@param angles Float
---@param clip? boolean
---@return Float
function Float.FastSin(angles, clip) end

---@param angles Float
---@return Float
function Float.FastTan(angles) end

---@param f Float
---@return Float
function Float.Floor(f) end

---@param f Float
---@return Float
function Float.Frac(f) end

---@param from Float
---@param to Float
---@param t Float
---@return Float
function Float.Lerp(from, to, t) end

---@param x Float
---@param y Float
---@param times? integer
---@return Float
function Float.Log(x, y, times) end

---@param x Float
---@param times? integer
---@return Float
function Float.Log10(x, times) end

---@param x Float
---@param times? integer
---@return Float
function Float.LogE(x, times) end

---@param lhs Float
---@param rhs Float
---@return Float
function Float.Max(lhs, rhs) end

---@param lhs Float
---@param rhs Float
---@return Float
function Float.Min(lhs, rhs) end

---@param high integer
---@return Float
function Float.New(high) end

---@param raw integer
---@return Float
function Float.New(raw) end

---@param value number
---@return Float
function Float.New(value) end

---@param value number
---@return Float
function Float.New(value) end

---@param desc string
---@return Float
function Float.New(desc) end

---@param high integer
---@param low integer
---@param decimalUnitPos? integer
---@return Float
function Float.New(high, low, decimalUnitPos) end

---@param x Float
---@param y Float
---@return Float
function Float.Pow(x, y) end

---@param rads Float
---@return Float
function Float.RADS_2_DEGS(rads) end

---Gives the changed bytes and the offset after the value.
---@param value Float
---@param buf string
---@param offset integer
---@return string, integer
function Float.Serialize(value, buf, offset) end

---@param angles Float
---@param times? integer
---@return Float
function Float.Sin(angles, times) end

---@param f Float
---@return Float
function Float.Sqrt(f) end

---@param angles Float
---@param times? integer
---@return Float
function Float.Tan(angles, times) end

---@param n Float
---@param times integer
---@return Float
function Float.__ExpLow(n, times) end

---@param x Float
---@return Float
function Float.__LogEHigh(x) end

---@param x Float
---@param times? integer
---@return Float
function Float.__LogELow(x, times) end

---@param other Float
---@return boolean
function Float:Equals(other) end

---@return integer
function Float:GetHashCode() end

---@class Float3
---@field back Float3
---@field down Float3
---@field forward Float3
---@field left Float3
---@field one Float3
---@field right Float3
---@field sizeInBytes integer
---@field up Float3
---@field zero Float3
---@field magnitude Float
---@field normalized Float3
---@field sqrMagnitude Float
---@field x Float
---@field y Float
---@field z Float
---@operator add(Float3): Float3
---@operator div(Float): Float3
---@field [integer] Float
---@operator mul(Float): Float3
---@operator sub(Float3): Float3
---@operator unm: Float3
Float3 = {}

---@param lhs Float3
---@param rhs Float3
---@return Float3
function Float3.Cross(lhs, rhs) end

---Gives the value and the offset after it.
---@param buf string
---@param offset integer
---@return Float3, integer
function Float3.Deserialize(buf, offset) end

---@param src Float3
---@param dst Float3
---@return Float
function Float3.Distance(src, dst) end

---@param lhs Float3
---@param rhs Float3
---@return Float
function Float3.Dot(lhs, rhs) end

---@param from Float3
---@param to Float3
---@param t Float
---@return Float3
function Float3.Lerp(from, to, t) end

---@param vec Float3
---@return Float
function Float3.Magnitude(vec) end

---@param lhs Float3
---@param rhs Float3
---@return Float3
function Float3.Max(lhs, rhs) end

---@param lhs Float3
---@param rhs Float3
---@return Float3
function Float3.Min(lhs, rhs) end

---@param x Float
---@param y Float
---@param z Float
---@return Float3
function Float3.New(x, y, z) end

---@param x integer
---@param y integer
---@param z integer
---@return Float3
function Float3.New(x, y, z) end

---@param x number
---@param y number
---@param z number
---@return Float3
function Float3.New(x, y, z) end

---@param x number
---@param y number
---@param z number
---@return Float3
function Float3.New(x, y, z) end

---@param value Float3
---@return Float3
function Float3.Normalize(value) end

---@param vec Float3
---@param dir Float3
---@return Float3
function Float3.Project(vec, dir) end

---Gives the changed bytes and the offset after the value.
---@param value Float3
---@param buf string
---@param offset integer
---@return string, integer
function Float3.Serialize(value, buf, offset) end

---@param vec Float3
---@return Float
function Float3.SqrMagnitude(vec) end

---@param other Float3
---@return boolean
function Float3:Equals(other) end

---@return integer
function Float3:GetHashCode() end

---@class Float4
---@field one Float4
---@field sizeInBytes integer
---@field zero Float4
---@field Normalized Float4
---@field magnitude Float
---@field sqrMagnitude Float
---@field w Float
---@field x Float
---@field y Float
---@field z Float
---@operator add(Float4): Float4
---@operator div(Float): Float4
---@field [integer] Float
---@operator mul(Float): Float4
---@operator sub(Float4): Float4
---@operator unm: Float4
Float4 = {}

---Gives the value and the offset after it.
---@param buf string
---@param offset integer
---@return Float4, integer
function Float4.Deserialize(buf, offset) end

---@param src Float4
---@param dst Float4
---@return Float
function Float4.Distance(src, dst) end

---@param lhs Float4
---@param rhs Float4
---@return Float
function Float4.Dot(lhs, rhs) end

---@param from Float4
---@param to Float4
---@param t Float
---@return Float4
function Float4.Lerp(from, to, t) end

---@param vec Float4
---@return Float
function Float4.Magnitude(vec) end

---@param lhs Float4
---@param rhs Float4
---@return Float4
function Float4.Max(lhs, rhs) end

---@param lhs Float4
---@param rhs Float4
---@return Float4
function Float4.Min(lhs, rhs) end

---@param x Float
---@param y Float
---@param z Float
---@param w Float
---@return Float4
function Float4.New(x, y, z, w) end

---@param x integer
---@param y integer
---@param z integer
---@param w integer
---@return Float4
function Float4.New(x, y, z, w) end

---@param x number
---@param y number
---@param z number
---@param w number
---@return Float4
function Float4.New(x, y, z, w) end

---@param x number
---@param y number
---@param z number
---@param w number
---@return Float4
function Float4.New(x, y, z, w) end

---@param value Float4
---@return Float4
function Float4.Normalize(value) end

---Gives the changed bytes and the offset after the value.
---@param value Float4
---@param buf string
---@param offset integer
---@return string, integer
function Float4.Serialize(value, buf, offset) end

---@param vec Float4
---@return Float
function Float4.SqrMagnitude(vec) end

---@param other Float4
---@return boolean
function Float4:Equals(other) end

---@return integer
function Float4:GetHashCode() end

function Float4:NormalizeInPlace() end

---@class Font: Asset
---@field BuiltIn Font
Font = {}

---@class FostedGlass: Component
---@field BlurIterations integer
---@field BlurSpreadSize number
---@field DownSampleNum integer
---@field Mat Material
---@field shader any
FostedGlass = {}

---@param arg1 Shader|nil
---@return Material
function FostedGlass.GenerateMaterial(arg1) end

---@class FramePlayer: Component
---@field OnFinish (fun())|nil
---@field playTime number
---@field sprites any
FramePlayer = {}

function FramePlayer:Init() end

function FramePlayer:Play() end

function FramePlayer:RefreshDisplayer() end

---@class GConfigEx
---@field CFG_CONVERT_FILE string
GConfigEx = {}

---@param arg1 string
---@return string
function GConfigEx.Convert2ContentSet(arg1) end

---@param arg1 List|nil
---@param arg2 string
---@return IntDict
function GConfigEx.Convert2IntDictDbase(arg1, arg2) end

---@param arg1 List|nil
---@param arg2 string
---@return StringDict
function GConfigEx.Convert2StringDictDbase(arg1, arg2) end

---@param arg1 string
---@return string
function GConfigEx.ConvertCfgFile(arg1) end

---@param arg1 string
---@param arg2 string
---@return string
function GConfigEx.ConvertCfgFile(arg1, arg2) end

---@param arg1 any
---@return List
function GConfigEx.ConvertCollectionToList(arg1) end

---@param arg1 List
---@param arg2 string
---@return IntDict
function GConfigEx.GroupBy(arg1, arg2) end

---@param arg1 IntDict
---@param arg2 string
---@return IntDict
function GConfigEx.GroupBy(arg1, arg2) end

---@param arg1 List
---@param arg2 string
---@param arg3 string
---@return IntDict
function GConfigEx.GroupBy(arg1, arg2, arg3) end

---@param arg1 IntDict
---@param arg2 string
---@param arg3 string
---@return IntDict
function GConfigEx.GroupBy(arg1, arg2, arg3) end

---@param arg1 List
---@param arg2 string
---@return StringDict
function GConfigEx.GroupByString(arg1, arg2) end

---@param arg1 List
---@param arg2 string
---@return integer
function GConfigEx.MaxKey(arg1, arg2) end

---@param arg1 IntDict
---@return integer
function GConfigEx.MaxKey(arg1) end

---@param arg1 IntDict
---@param arg2 IntDict|nil
function GConfigEx.MergeIntDictionay(arg1, arg2) end

---@param arg1 StringDict
---@param arg2 StringDict|nil
function GConfigEx.MergeStringDictionay(arg1, arg2) end

---@param arg1 List
---@param arg2 string
---@param arg3 List
---@return integer
function GConfigEx.OrderBy(arg1, arg2, arg3) end

---@param arg1 StringDict
---@param arg2 string
---@param arg3 List
---@return integer
function GConfigEx.OrderBy(arg1, arg2, arg3) end

---@param arg1 IntDict
---@param arg2 string
---@param arg3 List
---@return integer
function GConfigEx.OrderBy(arg1, arg2, arg3) end

---@param arg1 IntDict
---@param arg2 string
---@param arg3 IntDict|nil
---@param arg4 IntDict|nil
---@return integer
function GConfigEx.OrderBy(arg1, arg2, arg3, arg4) end

---@param rows List
---@param cfgs IntDict
---@param type2Key IntDict
---@param type2Value IntDict
---@param primary string
---@param secondary string
---@param datasAsNO List|nil
---@param isNOSupport boolean
---@param statMaxKey boolean
---@param obj IntDict|nil
---@return Dbase
function GConfigEx.ProcessIntMapForXXXXX(rows, cfgs, type2Key, type2Value, primary, secondary, datasAsNO, isNOSupport, statMaxKey, obj) end

---@param arg1 IntDict
---@param arg2 string
---@return List
function GConfigEx.QueryIndexFromDict(arg1, arg2) end

---@param arg1 StringDict
---@param arg2 string
---@return List
function GConfigEx.QueryIndexFromDict(arg1, arg2) end

---@param arg1 string
---@return string|nil
function GConfigEx.ReadBytes(arg1) end

---@param arg1 string
---@return Dbase
function GConfigEx.ReadDbase(arg1) end

---@param arg1 string
---@param arg2 string
---@param arg3 (string)[]|List|nil
---@return StringDict
function GConfigEx.ReadDictDbase(arg1, arg2, arg3) end

---@param arg1 (string)[]|List
---@param arg2 string
---@param arg3 (string)[]|List|nil
---@return StringDict
function GConfigEx.ReadDictDbase(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2 string
---@param arg3 (string)[]|List|nil
---@return IntDict
function GConfigEx.ReadIntDictDbase(arg1, arg2, arg3) end

---@param arg1 (string)[]|List
---@param arg2 string
---@param arg3 (string)[]|List|nil
---@return IntDict
function GConfigEx.ReadIntDictDbase(arg1, arg2, arg3) end

---@param arg1 (string)[]|List
---@param arg2 string
---@param arg3 string
---@param arg4 (string)[]|List|nil
---@return IntDict
function GConfigEx.ReadIntIntDictDbase(arg1, arg2, arg3, arg4) end

---@param arg1 (string)[]|List
---@param arg2 string
---@param arg3 string
---@param arg4 string
---@param arg5 (string)[]|List|nil
---@return IntDict
function GConfigEx.ReadIntIntIntDictDbase(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 (string)[]|List
---@param arg2 string
---@param arg3 (string)[]|List|nil
---@return IntDict
function GConfigEx.ReadIntListDbase(arg1, arg2, arg3) end

---@param arg1 (string)[]|List
---@param arg2 string
---@param arg3 string
---@param arg4 (string)[]|List|nil
---@return IntDict
function GConfigEx.ReadIntStringDictDbase(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2 (string)[]|List|nil
---@return List
function GConfigEx.ReadListDbase(arg1, arg2) end

---@param arg1 (string)[]|List
---@param arg2 (string)[]|List|nil
---@return List
function GConfigEx.ReadListDbase(arg1, arg2) end

---@param arg1 string
---@return string|nil
function GConfigEx.ReadMixedEncBytes(arg1) end

---@param arg1 string
---@return string|nil
function GConfigEx.ReadString(arg1) end

---@param arg1 (string)[]|List
---@param arg2 string
---@param arg3 string
---@param arg4 (string)[]|List|nil
---@return StringDict
function GConfigEx.ReadStringStringDictDbase(arg1, arg2, arg3, arg4) end

---@param arg1 IntDict
---@param arg2 string
---@param arg3 any|nil
function GConfigEx.RecordLastLayer(arg1, arg2, arg3) end

---@param arg1 IntDict
---@param arg2 string
---@param arg3 (integer)[]|List
---@return List
function GConfigEx.Select(arg1, arg2, arg3) end

---@param arg1 StringDict|nil
---@param arg2 string
function GConfigEx.SetCfgConvertDict(arg1, arg2) end

---@class GExtUtils
---@field HeadIconRoots List
---@field IconRoots List
---@field UISpiritRoots List
GExtUtils = {}

---@param root Transform
---@param from Font|nil
---@param to Font|nil
function GExtUtils.ChangeFontText(root, from, to) end

---@param arg1 string|nil
---@return string|nil
function GExtUtils.Convert2NoBreakingSpace(arg1) end

---@param arg1 Transform
function GExtUtils.DestoryChildren(arg1) end

---@param target Transform
---@param toMaxScale number
---@param toMaxTime number
---@param toCommonTime number
---@return Sequence
function GExtUtils.DoAppear(target, toMaxScale, toMaxTime, toCommonTime) end

---@param target Transform
---@param toMaxScale number
---@param toMaxTime number
---@param toCommonTime number
---@return Sequence
function GExtUtils.DoAppearEx(target, toMaxScale, toMaxTime, toCommonTime) end

---@param target RectTransform
---@param from number
---@param to number
---@param duration number
function GExtUtils.DoShake(target, from, to, duration) end

---@param target RectTransform
---@param from number
---@param to number
---@param duration number
function GExtUtils.DoShakeX(target, from, to, duration) end

---@param target Transform
---@param from Vector3
---@param to Vector3
---@param duration number
function GExtUtils.DoShape(target, from, to, duration) end

---@param target Drawable
---@param from number
---@param to number
---@param duration number
function GExtUtils.DoTwinkle(target, from, to, duration) end

---@param arg1 RectTransform
function GExtUtils.ForceRebuildLayoutImmediateChilds(arg1) end

---@param arg1 Drawable
---@return number
function GExtUtils.GetAlpha(arg1) end

---@param arg1 string|nil
---@return Sprite
function GExtUtils.GetHeadIcon(arg1) end

---@param arg1 string|nil
---@return Sprite
function GExtUtils.GetIcon(arg1) end

---@param arg1 string|nil
---@return string
function GExtUtils.GetPortraitPath(arg1) end

---@param arg1 string|nil
---@return Sprite
function GExtUtils.GetUISprite(arg1) end

---@param name string|nil
---@param subIndex integer
---@return Sprite
function GExtUtils.GetUISprite(name, subIndex) end

---@param depositor ScriptBehaviour
---@param key string
---@param class Class
---@return any
function GExtUtils.GetWidget(depositor, key, class) end

---@param source SceneObject
---@param name string
---@return SceneObject
function GExtUtils.InstantiateWithName(source, name) end

---@param source SceneObject
---@param name string
---@param parent Transform|nil
---@param keepWorldPosition boolean
---@return SceneObject
function GExtUtils.InstantiateWithName(source, name, parent, keepWorldPosition) end

---@param source Template|nil
---@param name string
---@return SceneObject
function GExtUtils.InstantiateWithName(source, name) end

---@param source Template|nil
---@param name string
---@param parent Transform|nil
---@param keepWorldPosition boolean
---@return SceneObject
function GExtUtils.InstantiateWithName(source, name, parent, keepWorldPosition) end

---@param arg1 Button
function GExtUtils.OnTextButtonEffect(arg1) end

---@param arg1 string|nil
function GExtUtils.ReleasePortrait(arg1) end

---@param arg1 StringDict|nil
function GExtUtils.ReleasePortraits(arg1) end

---@param arg1 Drawable
---@param arg2 number
function GExtUtils.SetAlpha(arg1, arg2) end

---@param arg1 Transform
---@param arg2 number
function GExtUtils.SetLocalPositionX(arg1, arg2) end

---@param arg1 Transform
---@param arg2 number
function GExtUtils.SetLocalPositionY(arg1, arg2) end

---@param arg1 Transform
---@param arg2 number
function GExtUtils.SetLocalPositionZ(arg1, arg2) end

---@param arg1 Text
---@param arg2 string|nil
function GExtUtils.SetLocalValue(arg1, arg2) end

---@param arg1 UboRichText
---@param arg2 string|nil
function GExtUtils.SetLocalValue(arg1, arg2) end

---@param arg1 Transform
---@param arg2 number
function GExtUtils.SetPositionX(arg1, arg2) end

---@param arg1 Transform
---@param arg2 number
function GExtUtils.SetPositionY(arg1, arg2) end

---@param arg1 Transform
---@param arg2 number
function GExtUtils.SetPositionZ(arg1, arg2) end

---@param arg1 Text
---@param arg2 string|nil
function GExtUtils.SetValue(arg1, arg2) end

---@param arg1 UboRichText
---@param arg2 string|nil
function GExtUtils.SetValue(arg1, arg2) end

---@param arg1 string|nil
---@return Sprite
function GExtUtils.TakePortrait(arg1) end

---@param arg1 Image
function GExtUtils.ToGloomyColor(arg1) end

---@param arg1 Image
function GExtUtils.ToRawColor(arg1) end

---@param arg1 string|nil
---@return string|nil
function GExtUtils.UpperHead(arg1) end

---@class GFile
---@field LocalPatchPath string
GFile = {}

---@param arg1 string
---@return boolean
function GFile.CheckSignurate(arg1) end

---@param arg1 string
---@return boolean
function GFile.Exist(arg1) end

---@param arg1 string
---@return boolean
function GFile.ExistAssetBundlePath(arg1) end

---@param arg1 string
---@return string
function GFile.GetAssetBundlePath(arg1) end

---@param arg1 string
---@return string|nil
function GFile.ReadBytes(arg1) end

---@param arg1 string
---@param arg2? TextEncoding
---@return string|nil
function GFile.ReadString(arg1, arg2) end

---@class GSoundMgr
---@field I GSoundMgr
GSoundMgr = {}

---@return GSoundMgr
function GSoundMgr.new() end

function GSoundMgr:Cleanup() end

---@param on boolean
function GSoundMgr:CreateBackgroundMusicPlayer(on) end

function GSoundMgr:DestroyBackgroundMusicPlayer() end

---@param onFinish? (fun())|nil
function GSoundMgr:Fadeout(onFinish) end

---@param sourceAmount integer
function GSoundMgr:Init(sourceAmount) end

---@param soundName string
function GSoundMgr:PlaySound(soundName) end

function GSoundMgr:ResumeAllSound() end

---@param path string
function GSoundMgr:SetBackgroundMusic(path) end

---@param paths (string)[]|List|nil
function GSoundMgr:SetBackgroundMusics(paths) end

---@param volume number
function GSoundMgr:SetVolume(volume) end

function GSoundMgr:StopAllSound() end

function GSoundMgr:SuspendAllSound() end

function GSoundMgr:TurnOffBackgroundMusic() end

function GSoundMgr:TurnOnBackgroundMusic() end

---@param enable boolean
function GSoundMgr:TurnSound(enable) end

---@class GameMain: Component
---@field I GameMain
---@field LoadSceneArgs Dbase
---@field OnGUIEvents Event
GameMain = {}

function GameMain:HideFps() end

---@param name string
---@param args? Dbase|nil
function GameMain:LoadScene(name, args) end

function GameMain:ShowFps() end

---@param localVersion string
---@param remoteVersion string
function GameMain:StartCrashReport(localVersion, remoteVersion) end

---@class GameRoleInfo
---@field balance string
---@field createTime string
---@field friendList string
---@field gender string
---@field level string
---@field partyID string
---@field partyName string
---@field partyRoleID string
---@field partyRoleName string
---@field power string
---@field profession string
---@field professionID string
---@field roleID string
---@field roleName string
---@field serverID string
---@field serverName string
---@field vipLevel string
GameRoleInfo = {}

---@return GameRoleInfo
function GameRoleInfo.new() end

---@class GameRootBehaviour: ILRootBehaviour
---@field I GameRootBehaviour
---@field OnApplicationFocusEvents Event
---@field OnApplicationPauseEvents Event
---@field OnApplicationQuitEvents Event
---@field OnLateUpdateEvents Event
---@field OnUpdateEvents Event
---@field SceneCamera any
---@field UIButtomCamera Camera
---@field UIButtomCanvas any
---@field UICamera Camera
---@field UICanvas any
---@field UILowestCanvas any
---@field UITop0Camera Camera
---@field UITop0Canvas any
---@field UITop1Camera Camera
---@field UITop1Canvas any
---@field UITopCamera Camera
---@field UITopCanvas any
GameRootBehaviour = {}

---@class GlobalData
---@field V integer
GlobalData = {}

---@param arg1 string
---@return any
function GlobalData.Query(arg1) end

function GlobalData.RestoreFromProperty() end

---@param arg1 string
---@param arg2 any
function GlobalData.Set(arg1, arg2) end

---@class Graphic: Drawable
---@field raycastTarget boolean
Graphic = {}

---@class GraphicImmediateLayoutRebuilder: Component
GraphicImmediateLayoutRebuilder = {}

---@class GraphicRaycastTarget: Graphic
GraphicRaycastTarget = {}

---@enum GridConstraint
GridConstraint = {
    Flexible = 0,
    FixedColumnCount = 1,
    FixedRowCount = 2,
}

---@enum GridFlow
GridFlow = {
    Rows = 0,
    Columns = 1,
}

---@class GridLayoutGroup: LayoutGroup
---@field cellSize Vector2
---@field constraint any
---@field constraintCount integer
---@field flow any
---@field spacing Vector2
GridLayoutGroup = {}

---@class Gui
Gui = {}

---@param arg1 Rect
---@param arg2 string
---@param arg3 integer
---@param arg4? Color
function Gui.Label(arg1, arg2, arg3, arg4) end

---@class HollowOutMask: Graphic
---@field target any
HollowOutMask = {}

---@param target RectTransform|nil
function HollowOutMask:SetTarget(target) end

---@class HorizontalLayoutGroup: LinearLayoutGroup
HorizontalLayoutGroup = {}

---@class HttpGetBytes
---@field Bytes string|nil
---@field Error ExceptionShell
---@field IsCached boolean
---@field IsDone boolean
---@field Progress number
HttpGetBytes = {}

---@param url string
---@param timeout integer
---@param isCached boolean
---@return HttpGetBytes
function HttpGetBytes.new(url, timeout, isCached) end

---@class HttpGetFile
---@field Error ExceptionShell
---@field FileSize integer
---@field HasDownloadSize integer
---@field IsCached boolean
---@field IsDone boolean
---@field IsRanged boolean
---@field Progress number
HttpGetFile = {}

---@param url string
---@param filePath string
---@param md5 string|nil
---@param timeout integer
---@param iscache boolean
---@param isRanged boolean
---@return HttpGetFile
function HttpGetFile.new(url, filePath, md5, timeout, iscache, isRanged) end

---@class ILRootBehaviour: ScriptBehaviour
---@field IsJit boolean
ILRootBehaviour = {}

---@param class table|function
---@return List
function ILRootBehaviour:GetSubclass(class) end

---@return List|nil
function ILRootBehaviour:GetTypes() end

---@class IPackage
IPackage = {}

function IPackage:Dispose() end

---@param arg1 string
---@return boolean
function IPackage:ExistDir(arg1) end

---@param arg1 string
---@return boolean
function IPackage:ExistFile(arg1) end

---@param arg1 string
---@param arg2 SearchOption
---@return List|nil
function IPackage:GetDirs(arg1, arg2) end

---@param arg1 string
---@param arg2 string
---@param arg3 SearchOption
---@return List|nil
function IPackage:GetDirs(arg1, arg2, arg3) end

---@param arg1 string
---@return integer
function IPackage:GetFileLength(arg1) end

---@param arg1 string
---@param arg2 SearchOption
---@return List|nil
function IPackage:GetFiles(arg1, arg2) end

---@param arg1 string
---@param arg2 string
---@param arg3 SearchOption
---@return List|nil
function IPackage:GetFiles(arg1, arg2, arg3) end

---@param arg1 string
---@return string|nil
function IPackage:GetPath(arg1) end

---@param arg1 string
---@return string|nil
function IPackage:ReadFile(arg1) end

---@class IapHelper
---@field IsInitialized boolean
---@field IsPurchasing boolean
---@field onInitializeFail (fun(arg1: InitializationFailureReason))|nil
---@field onInitialized (fun())|nil
---@field onPurchaseFail (fun(arg1: Product, arg2: PurchaseFailureReason))|nil
---@field onPurchaseSuccess (fun(arg1: PurchaseEvent): PurchaseProcessingResult)|nil
IapHelper = {}

---@return IapHelper
function IapHelper.new() end

---@param arg1 string
---@return Product
function IapHelper:GetProduct(arg1) end

---@param arg1 (ProductDefinition)[]|List
function IapHelper:Initialize(arg1) end

---@param id string
---@param payload string
function IapHelper:Purchase(id, payload) end

---@param arg1 Product|nil
function IapHelper:PurchaseFinish(arg1) end

---@class Image: Graphic
---@field fillAmount number
---@field fillMethod any
---@field sprite any
---@field type any
Image = {}

---@param arg1 (fun())|nil
function Image:BindImageButtonCallback(arg1) end

function Image:SetImageBlack() end

function Image:SetImageGray() end

function Image:SetImageRaw() end

---@param arg1 Vector2
function Image:SetImageSize(arg1) end

---@param arg1 string
function Image:SetImageText(arg1) end

function Image:SetNativeSize() end

---@param arg1 string
function Image:SetObjectChildText(arg1) end

function Image:ToGloomyColor() end

function Image:ToRawColor() end

---@class ImageAnimation: SpriteAnimation
---@field targetImage any
ImageAnimation = {}

---@enum InitializationFailureReason
InitializationFailureReason = {
    PurchasingUnavailable = 0,
    NoProductsAvailable = 1,
    AppNotKnown = 2,
}

---@enum InputContent
InputContent = {
    Standard = 0,
    Integer = 1,
    Password = 2,
}

---@class InputField: Selectable
---@field characterLimit integer
---@field content any
---@field isFocused boolean
---@field onEndEdit Event
---@field onValueChanged Event
---@field placeholder any
---@field text string
---@field textComponent any
InputField = {}

function InputField:BeginEditing() end

function InputField:EndEditing() end

---@class InstancePool: Component
---@field templateList any
InstancePool = {}

---@class IntDict
---@field Count integer
---@field Keys List
---@field Values List
---@field [integer] any
---@operator len: integer
IntDict = {}

---@return IntDict
function IntDict.new() end

---@param arg1 table<integer, any>
---@return IntDict
function IntDict.new(arg1) end

---@param key integer
---@param value any
function IntDict:Add(key, value) end

function IntDict:Clear() end

---@param key integer
---@return boolean
function IntDict:ContainsKey(key) end

---@param key integer
---@return any
function IntDict:Query(key) end

---@param key integer
---@return boolean
function IntDict:Remove(key) end

---@param key integer
---@param value any
function IntDict:Set(key, value) end

---@param key integer
---@return boolean, any
function IntDict:TryGetValue(key) end

---@class IntGrid
---@field Height integer
---@field Width integer
IntGrid = {}

---@param width integer
---@param height integer
---@param fill? integer
---@return IntGrid
function IntGrid.new(width, height, fill) end

---@param x integer
---@param y integer
---@return integer
function IntGrid:Get(x, y) end

---@param x integer
---@param y integer
---@param value integer
function IntGrid:Set(x, y, value) end

---@class Ipv6Support
Ipv6Support = {}

---@param arg1 string|nil
---@return string|nil
function Ipv6Support.FinalUrl(arg1) end

---@param host string
---@param path string
---@return string
function Ipv6Support.GetHttpUrl(host, path) end

---@param host string
---@param port integer
---@return string
function Ipv6Support.GetIPv6(host, port) end

---@class JsonText
JsonText = {}

---@param v any
---@return string
function JsonText.Serialize(v) end

---@enum Keep
Keep = {
    Local = 0,
    World = 1,
}

---@class Keyframe
---@field inTangent number
---@field outTangent number
---@field time number
---@field value number
Keyframe = {}

---@param time number
---@param value number
---@param inTangent? number
---@param outTangent? number
---@return Keyframe
function Keyframe.new(time, value, inTangent, outTangent) end

---The kinds of stored values. Pass one to a generic operation, or call it to mark a value.
---@class Kind
---@field Dbase Kind
---@field Float Kind
---@field IntDict Kind
---@field StringDict Kind
---@field any Kind
---@field bool Kind
---@field bytes Kind
---@field char Kind
---@field decimal Kind
---@field double Kind
---@field float Kind
---@field int16 Kind
---@field int32 Kind
---@field int64 Kind
---@field int8 Kind
---@field string Kind
---@field uint16 Kind
---@field uint32 Kind
---@field uint64 Kind
---@field uint8 Kind
---@operator call(any): Kind.Marker
Kind = {}

---@param element Kind
---@return Kind
function Kind.array(element) end

---@param element Kind
---@return Kind
function Kind.list(element) end

---A value of exactly one kind, made by calling the kind: `Kind.int64(5)`.
---@class Kind.Marker
Kind.Marker = {}

---@class LauncherRootBehaviour: ILRootBehaviour
LauncherRootBehaviour = {}

---@class Layout
Layout = {}

---@param object SceneObject
function Layout.MarkDirty(object) end

---@param object SceneObject
---@param axis integer
---@return number
function Layout.PreferredSize(object, axis) end

---@param object SceneObject
function Layout.RebuildNow(object) end

---@class LayoutElement: Component
---@field flexibleHeight number
---@field flexibleWidth number
---@field ignoreLayout boolean
---@field layoutPriority integer
---@field minHeight number
---@field minWidth number
---@field preferredHeight number
---@field preferredWidth number
LayoutElement = {}

---@class LayoutGroup: Component
---@field childAlignment any
---@field padding any
LayoutGroup = {}

---@class Light: Component
---@field color Color
Light = {}

---@class LinearLayoutGroup: LayoutGroup
---@field controlHeight boolean
---@field controlWidth boolean
---@field expandHeight boolean
---@field expandWidth boolean
---@field spacing number
LinearLayoutGroup = {}

---A native array or list. Indices start at 0; an array keeps its length.
---@class List
---@field Count integer
---@field Length integer
---@field [integer] any
---@operator len: integer
List = {}

---@param element? Kind
---@return List
function List.new(element) end

---@param element Kind
---@param items (any)[]|List
---@return List
function List.new(element, items) end

---@param item any
function List:Add(item) end

function List:Clear() end

---@param item any
---@return boolean
function List:Contains(item) end

---@param item any
---@return integer
function List:IndexOf(item) end

---@param index integer
---@param item any
function List:Insert(index, item) end

---@param item any
---@return boolean
function List:Remove(item) end

---@param index integer
function List:RemoveAt(index) end

---@param index integer
---@param count integer
function List:RemoveRange(index, count) end

---Stable. `compare` answers with a negative number, zero or a positive one.
---@param compare (fun(arg1: any, arg2: any): number)|nil
function List:Sort(compare) end

---A list inside a native object. Indices start at 0, and changes reach the object.
---@class List.Field
---@field Count integer
---@field Length integer
---@field [integer] any
---@operator len: integer
List.Field = {}

---@param item any
function List.Field:Add(item) end

function List.Field:Clear() end

---@param index integer
---@param item any
function List.Field:Insert(index, item) end

---@param index integer
function List.Field:RemoveAt(index) end

---@class ListAnimHandlerCore
ListAnimHandlerCore = {}

---@param vertical boolean
---@param parent RectTransform
---@param onStart? (fun())|nil
---@param onFinish? (fun())|nil
function ListAnimHandlerCore.DoEnterFromLeft2(vertical, parent, onStart, onFinish) end

---@param listView ListViewEx
---@param tfs (RectTransform|nil)[]|List
function ListAnimHandlerCore.EnterFormBottom(listView, tfs) end

---@param listView Ravelist
---@param tfs (RectTransform|nil)[]|List
function ListAnimHandlerCore.EnterFormBottom(listView, tfs) end

---@param parent RectTransform
---@param onStart? (fun())|nil
---@param onEnd? (fun())|nil
function ListAnimHandlerCore.EnterFromBottom2(parent, onStart, onEnd) end

---@param listView ListViewEx
---@param tfs (RectTransform|nil)[]|List
function ListAnimHandlerCore.EnterFromLeft(listView, tfs) end

---@param listView Ravelist
---@param tfs (RectTransform|nil)[]|List
function ListAnimHandlerCore.EnterFromLeft(listView, tfs) end

---@param listView ListViewEx
---@param tfs (RectTransform|nil)[]|List
function ListAnimHandlerCore.EnterFromRight(listView, tfs) end

---@param listView Ravelist
---@param tfs (RectTransform|nil)[]|List
function ListAnimHandlerCore.EnterFromRight(listView, tfs) end

---@param listView ListViewEx
---@param tfs (RectTransform|nil)[]|List
function ListAnimHandlerCore.LongIntervalScale(listView, tfs) end

---@param listView Ravelist
---@param tfs (RectTransform|nil)[]|List
function ListAnimHandlerCore.LongIntervalScale(listView, tfs) end

---@param listView ListViewEx
---@param tfs (RectTransform|nil)[]|List
function ListAnimHandlerCore.ShortIntervalScale(listView, tfs) end

---@param listView Ravelist
---@param tfs (RectTransform|nil)[]|List
function ListAnimHandlerCore.ShortIntervalScale(listView, tfs) end

---@class ListViewEx: Component
---@field ContentTrans RectTransform
---@field Count integer
---@field Data List A native list is shared with the list view. A Lua sequence is copied: change the list that `Data` gives.
---@field DfHorizontal boolean
---@field DfVertical boolean
---@field First SceneObject
---@field IsFullSlide boolean
---@field ItemHeight number
---@field ItemSpaceX number
---@field ItemSpaceY number
---@field ItemWidth number
---@field PerColCount integer
---@field PerRowCount integer
---@field ReservedCol integer
---@field ReservedRow integer
---@field ShowCol integer
---@field ShowRow integer
---@field onCreateItem (fun(): SceneObject)|nil
---@field onDisposeItem (fun(arg1: SceneObject))|nil
---@field onEnterAnimation (fun(arg1: ListViewEx, arg2: List))|nil
---@field onGetItemName (fun(arg1: any): string)|nil
---@field onReachBottom (fun())|nil
---@field onReachLeft (fun())|nil
---@field onReachRight (fun())|nil
---@field onReachTop (fun())|nil
---@field onRefreshItem (fun(arg1: SceneObject, arg2: any))|nil
ListViewEx = {}

---@param data any
function ListViewEx:AddItem(data) end

---The form of `AddItem` for several items.
---@param list (any)[]|List|nil
function ListViewEx:AddItems(list) end

---@param rawValue number
function ListViewEx:AdjustHorizontalNormalizedPosition(rawValue) end

---@param rawValue number
function ListViewEx:AdjustVerticalNormalizedPosition(rawValue) end

function ListViewEx:ClearAll() end

---@param data any
---@return SceneObject
function ListViewEx:GetItemByData(data) end

---@param index integer
---@return SceneObject
function ListViewEx:GetItemByIndex(index) end

function ListViewEx:GoToBottom() end

function ListViewEx:GoToLeft() end

function ListViewEx:GoToRight() end

function ListViewEx:GoToTop() end

function ListViewEx:GotoBottomByStep() end

function ListViewEx:GotoLeftByStep() end

function ListViewEx:GotoRightByStep() end

function ListViewEx:GotoTopByStep() end

---@return boolean
function ListViewEx:IsReachBottomBound() end

---@return boolean
function ListViewEx:IsReachLeftBound() end

---@return boolean
function ListViewEx:IsReachRightBound() end

---@return boolean
function ListViewEx:IsReachTopBound() end

function ListViewEx:PreDestroy() end

function ListViewEx:RefreshData() end

---@param data any
function ListViewEx:RefreshData(data) end

function ListViewEx:RefreshExistingItems() end

---@param data any
function ListViewEx:RemoveItem(data) end

---@param value any
---@param doRemove? boolean
function ListViewEx:SetData(value, doRemove) end

---@param index integer
function ListViewEx:SetHorizontalCenterItem(index) end

---@param enable boolean
function ListViewEx:SetScrollable(enable) end

---@param index integer
function ListViewEx:SetVerticalCenterItem(index) end

---@class LoadingDlg: Component
---@field I LoadingDlg
---@field IsMovable boolean
LoadingDlg = {}

function LoadingDlg:Hide() end

function LoadingDlg:ResumeMovable() end

---@param progress number
---@param caption string
function LoadingDlg:SetProgress(progress, caption) end

function LoadingDlg:Show() end

---@param arg1 boolean
function LoadingDlg:ShowProgressText(arg1) end

function LoadingDlg:ShowWarnText() end

---@param check boolean
function LoadingDlg:StopMovable(check) end

---@class LocalPackage: IPackage
LocalPackage = {}

---@param arg1 string
---@return LocalPackage
function LocalPackage.new(arg1) end

---@param arg1 string
---@return string
function LocalPackage:GetRelativePath(arg1) end

---@class LocalSave
---@field RootPath string
LocalSave = {}

---@param arg1 string
function LocalSave.AssureDirectory(arg1) end

---@param arg1 string
---@return boolean
function LocalSave.DeleteCatalog(arg1) end

---@param catalog string
---@param key string
---@param kind Kind
---@return any
function LocalSave.Get(catalog, key, kind) end

---@param arg1 string
---@param arg2 string
---@return string|nil
function LocalSave.GetBytes(arg1, arg2) end

---@param arg1 string
---@param arg2 string
---@return Dbase
function LocalSave.GetDbase(arg1, arg2) end

---@param arg1 string
---@param arg2 string
---@return number
function LocalSave.GetFloat(arg1, arg2) end

---@param arg1 string
---@param arg2 string
---@return string|nil
function LocalSave.GetFullName(arg1, arg2) end

---@param arg1 string
---@param arg2 string
---@return integer
function LocalSave.GetInt(arg1, arg2) end

---@param arg1 string
---@param arg2 string
---@return string|nil
function LocalSave.GetString(arg1, arg2) end

---@return boolean
function LocalSave.OwnerPermission() end

---@param arg1 string
---@return string|nil
function LocalSave.Read(arg1) end

---@param arg1 string
---@param arg2 string
---@return boolean
function LocalSave.Remove(arg1, arg2) end

---@param catalog string
---@param key string
---@param value any
---@param kind Kind
---@return boolean
function LocalSave.Set(catalog, key, value, kind) end

---@param catalog string
---@param key string
---@param value any
---@return boolean
function LocalSave.Set(catalog, key, value) end

---@param arg1 string
---@param arg2 string
---@param arg3 string|nil
---@return boolean
function LocalSave.SetBytes(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2 string
---@param arg3 Dbase|nil
---@return boolean
function LocalSave.SetDbase(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2 string
---@param arg3 number
---@return boolean
function LocalSave.SetFloat(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2 string
---@param arg3 integer
---@return boolean
function LocalSave.SetInt(arg1, arg2, arg3) end

---@param arg1 string
function LocalSave.SetLocalSavePath(arg1) end

---@param arg1 string
---@param arg2 string
---@param arg3 string|nil
---@return boolean
function LocalSave.SetString(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2 string
function LocalSave.Write(arg1, arg2) end

---@class Localize
---@field IsLoadResource boolean
---@field Language string
Localize = {}

---@param arg1 string|nil
---@return Font
function Localize.GetLanguageFont(arg1) end

---@param arg1 string
---@return string
function Localize.GetString(arg1) end

---@param arg1 (Asset|nil)[]|List
function Localize.LoadAllFont(arg1) end

function Localize.LoadLocalizeCfgs() end

---@param arg1 Dbase
---@return Dbase
function Localize.Translate(arg1) end

---@param arg1 StringDict
---@return StringDict
function Localize.Translate(arg1) end

---@param arg1 List
---@return List
function Localize.Translate(arg1) end

---@class LocalizeText: TextCompanion
---@field ShowNumberForDebug boolean
LocalizeText = {}

---@enum LogLevel
LogLevel = {
    ALL = 0,
    DEBUG = 1,
    INFO = 2,
    WARNING = 3,
    ERROR = 4,
    OFF = 255,
}

---A message is a composite format only when arguments follow it. A class before it becomes its tag.
---@class LogMgr
---@field I LogMgr
---@field GSetting LogSetting
LogMgr = {}

---@param message any
---@param ... any
function LogMgr:Debug(message, ...) end

---@param type table|function
---@param message any
---@param ... any
function LogMgr:Debug(type, message, ...) end

---@param type Class
---@param message any
---@param ... any
function LogMgr:Debug(type, message, ...) end

---@param message any
---@param ... any
function LogMgr:Error(message, ...) end

---@param type table|function
---@param message any
---@param ... any
function LogMgr:Error(type, message, ...) end

---@param type Class
---@param message any
---@param ... any
function LogMgr:Error(type, message, ...) end

---@param exception any
function LogMgr:Exception(exception) end

---@param type table|function
---@param exception any
function LogMgr:Exception(type, exception) end

---@param type Class
---@param exception any
function LogMgr:Exception(type, exception) end

---@param message any
---@param ... any
function LogMgr:Info(message, ...) end

---@param type table|function
---@param message any
---@param ... any
function LogMgr:Info(type, message, ...) end

---@param type Class
---@param message any
---@param ... any
function LogMgr:Info(type, message, ...) end

---@param message any
---@param ... any
function LogMgr:Warning(message, ...) end

---@param type table|function
---@param message any
---@param ... any
function LogMgr:Warning(type, message, ...) end

---@param type Class
---@param message any
---@param ... any
function LogMgr:Warning(type, message, ...) end

---@class LogSetting
---@field IsEnabled boolean
---@field Level LogLevel
---@field MarkedLevel LogLevel
LogSetting = {}

---@class LongPressEventTrigger: EventTriggerListener
---@field onLongPress Event
---@field onLongPressCancel Event
LongPressEventTrigger = {}

---@class LzmaTool
---@field PropertyBytes integer
---@field StreamSizeBytes integer
LzmaTool = {}

---@param arg1 string|nil
---@return string|nil
function LzmaTool.CompressBytes(arg1) end

---@param arg1 string
---@param arg2 string
---@return boolean
function LzmaTool.CompressFile(arg1, arg2) end

---@param arg1 string
---@param arg2 string
---@return boolean
function LzmaTool.SafeCompressFile(arg1, arg2) end

---@param arg1 string
---@param arg2 string
---@return boolean
function LzmaTool.SafeUncompressFile(arg1, arg2) end

---@param arg1 string|nil
---@return string|nil
function LzmaTool.UncompressBytes(arg1) end

---@param arg1 string|nil
---@param arg2 integer
---@param arg3 integer
---@param arg4 integer|nil
---@return string|nil
function LzmaTool.UncompressBytes(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2 string
---@return boolean
function LzmaTool.UncompressFile(arg1, arg2) end

---@class MapBehaviour: ScriptBehaviour
---@field _Collider BoxCollider2D
---@field _EventTrigger LongPressEventTrigger
MapBehaviour = {}

---@param offset Vector2
---@param size Vector2
function MapBehaviour:SetCollideSize(offset, size) end

---@param interactive boolean
function MapBehaviour:SetInteractive(interactive) end

---@class MapObjectBehaviour: ScriptBehaviour
---@field _Collider BoxCollider2D
---@field _EventTrigger LongPressEventTrigger
MapObjectBehaviour = {}

---@return boolean
function MapObjectBehaviour:IsInteractive() end

---@param interactive boolean
function MapObjectBehaviour:SetInteractive(interactive) end

---@class MaskPanel: Component
---@field listener any
MaskPanel = {}

---@param name string
---@param action (fun())|nil
function MaskPanel:BindButtonEvent(name, action) end

---@param name string
---@return any
function MaskPanel:GetWidget(name) end

---@param name string
---@param class Class
---@return Component
function MaskPanel:GetWidget(name, class) end

---@param name string
---@param sprite Sprite|nil
function MaskPanel:SetWidgetImage(name, sprite) end

---@param name string
---@param text string
function MaskPanel:SetWidgetText(name, text) end

---@param visible boolean
function MaskPanel:Show(visible) end

---@param name string
function MaskPanel:UnBindButtonEvent(name) end

---@class Mat44
---@field identity Mat44
---@field m00 Float
---@field m01 Float
---@field m02 Float
---@field m03 Float
---@field m10 Float
---@field m11 Float
---@field m12 Float
---@field m13 Float
---@field m20 Float
---@field m21 Float
---@field m22 Float
---@field m23 Float
---@field m30 Float
---@field m31 Float
---@field m32 Float
---@field m33 Float
---@field [integer] Float
---@operator mul(Mat44): Mat44
---@operator mul(Float4): Float4
Mat44 = {}

---@param right Float3
---@param scale Float3
---@return Mat44
function Mat44.GetMatrixByBiasAndScale(right, scale) end

---@param m00 Float
---@param m01 Float
---@param m02 Float
---@param m03 Float
---@param m10 Float
---@param m11 Float
---@param m12 Float
---@param m13 Float
---@param m20 Float
---@param m21 Float
---@param m22 Float
---@param m23 Float
---@param m30 Float
---@param m31 Float
---@param m32 Float
---@param m33 Float
---@return Mat44
function Mat44.New(m00, m01, m02, m03, m10, m11, m12, m13, m20, m21, m22, m23, m30, m31, m32, m33) end

---@param translation Float3
---@param rotation Quat4
---@param scale? Float3
---@return Mat44
function Mat44.New(translation, rotation, scale) end

---@param rotation Quat4
---@return Mat44
function Mat44.NewRotation(rotation) end

---@param scale Float3
---@return Mat44
function Mat44.NewScale(scale) end

---@param translation Float3
---@return Mat44
function Mat44.NewTranslation(translation) end

---@param row integer
---@param colum integer
---@return Float
function Mat44:Get(row, colum) end

---Not provided: always raises.
---@return Mat44
function Mat44:Inverse() end

---@param v Float3
---@return Float3
function Mat44:MultiplyPoint(v) end

---@param v Float3
---@return Float3
function Mat44:MultiplyVector(v) end

---@param row integer
---@param colum integer
---@param value Float
function Mat44:Set(row, colum, value) end

---@param index integer
---@param col Float4
function Mat44:SetColumn(index, col) end

---@param index integer
---@param row Float4
function Mat44:SetRow(index, row) end

---@return Mat44
function Mat44:Transpose() end

---@class Material: Asset
---@field Shader Shader
Material = {}

---@param arg1 Shader|nil
---@return Material
function Material.new(arg1) end

---@param arg1 string
---@return Color
function Material:GetColor(arg1) end

---@param arg1 string
---@return number
function Material:GetFloat(arg1) end

---@param arg1 string
---@param arg2 Color
function Material:SetColor(arg1, arg2) end

---@param arg1 string
---@param arg2 number
function Material:SetFloat(arg1, arg2) end

---@class MathBits
MathBits = {}

---@param source integer
---@param start integer
---@param bits integer
---@return integer
function MathBits.GetFieldIntValue(source, start, bits) end

---@param source integer
---@param start integer
---@param bits integer
---@return integer
function MathBits.GetFieldLongValue(source, start, bits) end

---@param arg1 (integer)[]|List
---@return integer
function MathBits.GetTotalFlagBits(arg1) end

---@param source integer
---@param start integer
---@param bits integer
---@param value integer
---@return integer
function MathBits.SetFieldIntValue(source, start, bits, value) end

---@param source integer
---@param start integer
---@param bits integer
---@param value integer
---@return integer
function MathBits.SetFieldLongValue(source, start, bits, value) end

---@param arg1 integer
---@return integer
function MathBits.TotalOne(arg1) end

---@class MathUtils
MathUtils = {}

---@param n integer
---@param min integer
---@param max integer
---@return integer
function MathUtils.ClampInt(n, min, max) end

---@param a number
---@param b number
---@param epsilon number
---@return boolean
function MathUtils.CompareFloat(a, b, epsilon) end

---@param a Vector2
---@param b Vector2
---@param epsilon number
---@return boolean
function MathUtils.CompareVector2(a, b, epsilon) end

---@param a Vector3
---@param b Vector3
---@param epsilon number
---@return boolean
function MathUtils.CompareVector3(a, b, epsilon) end

---@param a Vector3
---@param b Vector3
---@return number
function MathUtils.Distance(a, b) end

---@param rect Rect
---@param point Vector2
---@return Vector2
function MathUtils.IntersectTowardsRect(rect, point) end

---@param a number
---@param b number
---@param epsilon number
---@return boolean
function MathUtils.LessFloat(a, b, epsilon) end

---@param a number
---@param b number
---@param epsilon number
---@return boolean
function MathUtils.MoreFloat(a, b, epsilon) end

---@param rect Rect
---@param c Vector2
---@return Vector2
function MathUtils.NearestRect(rect, c) end

---@param a Vector2
---@param b Vector2
---@param c Vector2
---@return Vector2
function MathUtils.NearestSegment(a, b, c) end

---@param pos Vector2
---@param size Vector2
---@param pt Vector2
---@return boolean
function MathUtils.RectContains(pos, size, pt) end

---@class Md5InvalidException: Exception
Md5InvalidException = {}

---@return Md5InvalidException
function Md5InvalidException.new() end

---@class MemoryReader: PrimitiveReader
---@field Seek integer
MemoryReader = {}

---@param bs string|nil
---@param offset integer
---@param len integer
---@return MemoryReader
function MemoryReader.new(bs, offset, len) end

---@return number
function MemoryReader:ReadDecimal() end

---@return Float
function MemoryReader:ReadFixedFloat() end

---@return number
function MemoryReader:ReadFloat() end

---@class MemoryWriter: PrimitiveWriter
MemoryWriter = {}

---@return MemoryWriter
function MemoryWriter.new() end

---@return string
function MemoryWriter:ToArray() end

---@param value number
function MemoryWriter:WriteDecimal(value) end

---@param value Float
function MemoryWriter:WriteFixedFloat(value) end

---@param value number
function MemoryWriter:WriteFloat(value) end

---@class MoveCtrl: Component
---@field InitPos Vector3
---@field MoveSpeed number
---@field OurLength number
MoveCtrl = {}

---@enum MovementType
MovementType = {
    Unrestricted = 0,
    Elastic = 1,
    Clamped = 2,
}

---@class MsgDesUtils
MsgDesUtils = {}

---@param reader PacketReader
---@return Dbase
function MsgDesUtils.CMD_CHANGE_MOVE_DESER(reader) end

---@param writer PacketWriter|nil
---@param args Dbase
---@return string|nil
function MsgDesUtils.CMD_CHANGE_MOVE_SER(writer, args) end

---@param reader PacketReader
---@return Dbase
function MsgDesUtils.CMD_END_MOVE_DESER(reader) end

---@param writer PacketWriter|nil
---@param args Dbase
---@return string|nil
function MsgDesUtils.CMD_END_MOVE_SER(writer, args) end

---@param reader PacketReader
---@return Dbase
function MsgDesUtils.CMD_MOVE_DESER(reader) end

---@param writer PacketWriter|nil
---@param args Dbase
---@return string|nil
function MsgDesUtils.CMD_MOVE_SER(writer, args) end

---@param reader PacketReader
---@return Dbase
function MsgDesUtils.CMD_START_MOVE_DESER(reader) end

---@param writer PacketWriter|nil
---@param args Dbase
---@return string|nil
function MsgDesUtils.CMD_START_MOVE_SER(writer, args) end

---@param reader PacketReader
---@return Dbase
function MsgDesUtils.MSG_APPEAR_DESER(reader) end

---@param reader PacketReader
---@return Dbase
function MsgDesUtils.MSG_APPEAR_LIST_DESER(reader) end

---@param reader PacketReader
---@return Dbase
function MsgDesUtils.MSG_DISAPPEAR_DESER(reader) end

---@param reader PacketReader
---@return Dbase
function MsgDesUtils.MSG_DISAPPEAR_LIST_DESER(reader) end

---@param reader PacketReader
---@return Dbase
function MsgDesUtils.MSG_END_MOVE_DESER(reader) end

---@param reader PacketReader
---@return Dbase
function MsgDesUtils.MSG_ENTER_ROOM_DESER(reader) end

---@param reader PacketReader
---@return Dbase
function MsgDesUtils.MSG_LEAVE_ROOM_DESER(reader) end

---@param reader PacketReader
---@return Dbase
function MsgDesUtils.MSG_MOVE_DESER(reader) end

---@param reader PacketReader
---@return Dbase
function MsgDesUtils.MSG_REFRESH_CHANGESET_DESER(reader) end

---@param reader PacketReader
---@return Dbase
function MsgDesUtils.MSG_RELOCATE_DESER(reader) end

---@param reader PacketReader
---@return Dbase
function MsgDesUtils.MSG_ROOM_TALK(reader) end

---@param reader PacketReader
---@return Dbase
function MsgDesUtils.MSG_START_MOVE_DESER(reader) end

---@param reader PacketReader
---@return Dbase
function MsgDesUtils.ReadDisappearData(reader) end

---@param reader PacketReader
---@return Dbase
function MsgDesUtils.ReadMsgAppearData(reader) end

---@param reader PacketReader
---@return List
function MsgDesUtils.ReadPathList(reader) end

---@param writer PacketWriter
---@param path List
function MsgDesUtils.WritePathList(writer, path) end

---@class MsgSerializeHandler
MsgSerializeHandler = {}

---@param msgId integer
---@param ser (fun(arg1: PacketWriter, arg2: Dbase): string|nil)|nil
---@param deser (fun(arg1: PacketReader): Dbase|nil)|nil
function MsgSerializeHandler.RegisterHandler(msgId, ser, deser) end

---@param msgId integer
---@param ser (fun(arg1: PacketWriter, arg2: Dbase): string|nil)|nil
---@param deser (fun(arg1: PacketReader): Dbase|nil)|nil
function MsgSerializeHandler.UnregisterHandler(msgId, ser, deser) end

---@class MultiRedPot
MultiRedPot = {}

---@param arg1 integer
---@return MultiRedPot
function MultiRedPot.new(arg1) end

---@param arg1 integer
---@return boolean
function MultiRedPot:ExistBit(arg1) end

---@param arg1 (integer)[]|List
---@return boolean
function MultiRedPot:ExistBit(arg1) end

---@param bit integer
---@param redPot boolean
function MultiRedPot:SetBits(bit, redPot) end

---@class MultiText: Component
---@field direction any
---@field disableOnEmpty boolean
---@field marginHorizontal number
---@field marginVertical number
---@field maxContentWidth number
---@field maxHeight number
---@field maxWidth number
---@field minHeight number
---@field minWidth number
MultiText = {}

function MultiText:Refresh() end

function MultiText:SetDirty() end

---@param width number
---@param height number
function MultiText:SetMySize(width, height) end

---@param width number
---@param height number
function MultiText:SetParentSize(width, height) end

---@enum MultiText.AutoDirection
MultiText.AutoDirection = {
    None = 0,
    Horizontal = 1,
    Vertical = 2,
    Both = 3,
}

---@class NativeUiOperator
NativeUiOperator = {}

---@return Rect
function NativeUiOperator.GetSafeArea() end

---@param transform Transform|nil
---@param steps number
function NativeUiOperator.ShowInSafeArea(transform, steps) end

---@class NetworkMgr
---@field I NetworkMgr
---@field OnMsgArrival (fun(arg1: RpcConnection, arg2: integer, arg3: Dbase))|nil
NetworkMgr = {}

---@return NetworkMgr
function NetworkMgr.new() end

function NetworkMgr:Dispose() end

function NetworkMgr:Init() end

---@class NumberJumpBehaviour: Component
NumberJumpBehaviour = {}

---@return integer
function NumberJumpBehaviour:GetNumber() end

---@param number integer
---@return integer
function NumberJumpBehaviour:SetNumber(number) end

---@param gap integer
function NumberJumpBehaviour:StartJump(gap) end

---@param number integer
---@return integer
function NumberJumpBehaviour:StopJump(number) end

---@class ObjectDbase: Dbase
ObjectDbase = {}

---@return ObjectDbase
function ObjectDbase.new() end

---@param db Dbase|nil
function ObjectDbase:SetDefaultDb(db) end

---A native value that a script can only pass on.
---@class Opaque
Opaque = {}

---A table or function of another stage. It can be read and called.
---@class Opaque.Foreign: Opaque
---@operator call(any): any
---@field [string] any
Opaque.Foreign = {}

---@class OrderInfo
---@field amount number
---@field callbackUrl string
---@field count integer
---@field cpOrderID string
---@field extrasParams string
---@field goodsDesc string
---@field goodsID string
---@field goodsName string
---@field price number
---@field quantifier string
OrderInfo = {}

---@return OrderInfo
function OrderInfo.new() end

---@class OutletInfosBehaviour: ScriptBehaviour
---@field OutletInfos List
OutletInfosBehaviour = {}

function OutletInfosBehaviour:Bind() end

---@param name string
---@return any
function OutletInfosBehaviour:Get(name) end

---@class OutletInfosBehaviour.OutletInfo
---@field ComponentType string
---@field Name string
---@field Object any
OutletInfosBehaviour.OutletInfo = {}

---@return OutletInfosBehaviour.OutletInfo
function OutletInfosBehaviour.OutletInfo.new() end

---@class OutlineEight: Shadow
---@field glintColor Color
---@field glintEffect boolean
---@field glintVertex integer
---@field glintWidth integer
---@field m_size number
OutlineEight = {}

---@class PacketReader: PrimitiveReader
---@field Length integer
---@field Seek integer
PacketReader = {}

---@param bs string|nil
---@return PacketReader
function PacketReader.new(bs) end

---@param bs string|nil
---@param offset integer
---@param len integer
---@return PacketReader
function PacketReader.new(bs, offset, len) end

---@return string
function PacketReader:GetArray() end

---@param method string
---@return any
function PacketReader:Read(method) end

---@return Dbase
function PacketReader:ReadDbase() end

---@param ret Dbase|nil
---@param keys (string)[]|List
---@param methods (string)[]|List
---@return Dbase
function PacketReader:ReadDbase(ret, keys, methods) end

---@class PacketWriter: PrimitiveWriter
---@field Length integer
---@field Seek integer
PacketWriter = {}

---Writes over a copy of the string, which grows as needed.
---@param pktBuffer string
---@return PacketWriter
function PacketWriter.new(pktBuffer) end

---@return string
function PacketWriter:GetArray() end

function PacketWriter:ReInit() end

---@return string|nil
function PacketWriter:ToArray() end

---@param db Dbase|nil
---@param shareString boolean
function PacketWriter:WriteDbase(db, shareString) end

---@class ParticleSystem: Component
---@field IsStopped boolean
---@field duration number
---@field lifetime number
---@field loop boolean
---@field playWhenEnabled boolean
ParticleSystem = {}

function ParticleSystem:Play() end

function ParticleSystem:Stop() end

---@class PathFinder
PathFinder = {}

---@param arg1 ((integer)[]|List)[]|List
---@return IntGrid
function PathFinder.Convert2TwoDimArray(arg1) end

---@param fromx integer
---@param fromy integer
---@param tox integer
---@param toy integer
---@param jagged ((integer)[]|List)[]|List
---@return List|nil
function PathFinder.FindPaths(fromx, fromy, tox, toy, jagged) end

---@param fromx integer
---@param fromy integer
---@param tox integer
---@param toy integer
---@param grid IntGrid|nil
---@return List|nil
function PathFinder.FindPaths2(fromx, fromy, tox, toy, grid) end

---@class PathUtil
PathUtil = {}

---@param name string|nil
---@return string|nil
function PathUtil.CheckAndNormalizeFileName(name) end

---@param name string|nil
---@return string|nil
function PathUtil.CheckAndNormalizePathName(name) end

---@param root string
---@param path string
---@return string
function PathUtil.GetRelativePath(root, path) end

---@param path string|nil
---@return string|nil
function PathUtil.NormalisePath(path) end

---@class Persistence
---@field RootPath string
Persistence = {}

---@param arg1 string
function Persistence.AssureDirectory(arg1) end

---@param arg1 string
---@return boolean
function Persistence.DeleteCatalog(arg1) end

---@param catalog string
---@param key string
---@param kind Kind
---@return any
function Persistence.Get(catalog, key, kind) end

---@param catalog string
---@param key string
---@return string|nil
function Persistence.Get(catalog, key) end

---@param arg1 string
---@return table<string, string|nil>|nil
function Persistence.GetAll(arg1) end

---@param arg1 string
---@param arg2 Kind
---@return StringDict
function Persistence.GetAll(arg1, arg2) end

---@param arg1 string
---@return List|nil
function Persistence.GetAllFiles(arg1) end

---@param arg1 string
---@param arg2 string
---@return string|nil
function Persistence.GetFullName(arg1, arg2) end

---@return boolean
function Persistence.OwnerPermission() end

---@param arg1 string
---@return string|nil
function Persistence.Read(arg1) end

---@param arg1 string
---@param arg2 string
---@return boolean
function Persistence.Remove(arg1, arg2) end

---@param catalog string
---@param key string
---@param value any
---@param kind Kind
---@return boolean
function Persistence.Set(catalog, key, value, kind) end

---@param catalog string
---@param key string
---@param bytes string|nil
---@return boolean
function Persistence.Set(catalog, key, bytes) end

---@param arg1 string
function Persistence.SetPersistencePath(arg1) end

---@param arg1 string
---@param arg2 string
function Persistence.Write(arg1, arg2) end

---@class Platform
---@field DesignHeight number
---@field DesignWidth number
---@field HalfOfScreenHeight number
---@field HalfOfScreenWidth number
Platform = {}

---@return string|nil
function Platform.GetPackageName() end

---@param path string|nil
---@param authority string|nil
function Platform.InstallApk(path, authority) end

---@param appStore string|nil
---@return boolean
function Platform.IntroComment(appStore) end

---@return boolean
function Platform.IsOverseaVersion() end

---@return boolean
function Platform.IsPublishVersion() end

function Platform.QuitApplication() end

---@return boolean
function Platform.RebootApplication() end

---@param path string|nil
function Platform.SetNoBackupFlag(path) end

---@param url string|nil
---@param package string|nil
---@return boolean
function Platform.StartIntent(url, package) end

---@enum PlatformKind
PlatformKind = {
    Desktop = 0,
    Android = 1,
    Ios = 2,
    Editor = 3,
}

---@enum PointerButton
PointerButton = {
    Primary = 0,
    Secondary = 1,
    Middle = 2,
}

---@class PointerEventData
---@field button PointerButton
---@field currentRaycast RaycastHit
---@field delta Vector2
---@field dragTarget SceneObject
---@field dragging boolean
---@field pointerId integer
---@field position Vector2
---@field pressPosition Vector2
---@field pressRaycast RaycastHit
---@field pressTarget SceneObject
---@field scrollDelta Vector2
PointerEventData = {}

---@param space Transform
---@return Vector2|nil
function PointerEventData:LocalPosition(space) end

---@class PointerEventForward: Component
---@field m_Parent any
PointerEventForward = {}

---@class PolygonCollider2D: Collider2D
---@field points any
PolygonCollider2D = {}

---@class PoolObject: Component
---@field label string
---@field type integer
PoolObject = {}

---@class Preferences
---@field I Preferences
Preferences = {}

---@param arg1 string
function Preferences:DeleteKey(arg1) end

---@param arg1 string
---@param arg2? string
---@return string
function Preferences:GetString(arg1, arg2) end

---@param arg1 string
---@return boolean
function Preferences:HasKey(arg1) end

---@param arg1 string
---@param arg2 string
function Preferences:SetString(arg1, arg2) end

---@class PreloadRequest
---@field IsDone boolean
PreloadRequest = {}

---@class PrettyPrint
PrettyPrint = {}

---@param value any
---@return string
function PrettyPrint.Print(value) end

---@class PrimitiveReader
PrimitiveReader = {}

---@return boolean
function PrimitiveReader:ReadBool() end

---@return string|nil
function PrimitiveReader:ReadBuffer() end

---@return string|nil
function PrimitiveReader:ReadBuffer2() end

---@return string|nil
function PrimitiveReader:ReadBuffer4() end

---@return number
function PrimitiveReader:ReadDouble() end

---@return integer
function PrimitiveReader:ReadInt16() end

---@return integer
function PrimitiveReader:ReadInt32() end

---@return integer
function PrimitiveReader:ReadInt64() end

---@return integer
function PrimitiveReader:ReadInt8() end

---@return string|nil
function PrimitiveReader:ReadString() end

---@return string|nil
function PrimitiveReader:ReadString2() end

---@return string|nil
function PrimitiveReader:ReadString4() end

---@return integer
function PrimitiveReader:ReadUint16() end

---@return integer
function PrimitiveReader:ReadUint32() end

---@return integer
function PrimitiveReader:ReadUint64() end

---@return integer
function PrimitiveReader:ReadUint8() end

---@return string|nil
function PrimitiveReader:ReadVarLenBuffer() end

---@return integer
function PrimitiveReader:ReadVarLenInt32() end

---@return integer
function PrimitiveReader:ReadVarLenInt64() end

---@return string|nil
function PrimitiveReader:ReadVarLenString() end

---@return integer
function PrimitiveReader:ReadVarLenUint32() end

---@return integer
function PrimitiveReader:ReadVarLenUint64() end

---@class PrimitiveWriter
PrimitiveWriter = {}

---@param value boolean
function PrimitiveWriter:WriteBool(value) end

---@param bs string|nil
function PrimitiveWriter:WriteBuffer(bs) end

---@param bs string|nil
function PrimitiveWriter:WriteBuffer2(bs) end

---@param bs string|nil
---@param offset integer
---@param count integer
function PrimitiveWriter:WriteBuffer2(bs, offset, count) end

---@param bs string|nil
function PrimitiveWriter:WriteBuffer4(bs) end

---@param value number
function PrimitiveWriter:WriteDouble(value) end

---@param value integer
function PrimitiveWriter:WriteInt16(value) end

---@param value integer
function PrimitiveWriter:WriteInt32(value) end

---@param value integer
function PrimitiveWriter:WriteInt64(value) end

---@param value integer
function PrimitiveWriter:WriteInt8(value) end

---@param text string|nil
function PrimitiveWriter:WriteString(text) end

---@param text string|nil
function PrimitiveWriter:WriteString2(text) end

---@param text string|nil
function PrimitiveWriter:WriteString4(text) end

---@param value integer
function PrimitiveWriter:WriteUint16(value) end

---@param value integer
function PrimitiveWriter:WriteUint32(value) end

---@param value integer
function PrimitiveWriter:WriteUint64(value) end

---@param value integer
function PrimitiveWriter:WriteUint8(value) end

---@param bs string|nil
function PrimitiveWriter:WriteVarLenBuffer(bs) end

---@param value integer
function PrimitiveWriter:WriteVarLenInt32(value) end

---@param value integer
function PrimitiveWriter:WriteVarLenInt64(value) end

---@param text string|nil
function PrimitiveWriter:WriteVarLenString(text) end

---@param value integer
function PrimitiveWriter:WriteVarLenUint32(value) end

---@param value integer
function PrimitiveWriter:WriteVarLenUint64(value) end

---@class Product
---@field id string
---@field localizedPrice string
---@field receipt string
---@field transactionId string
Product = {}

---@class ProductDefinition
---@field id string
---@field type ProductType
ProductDefinition = {}

---@param arg1 string
---@param arg2 ProductType
---@return ProductDefinition
function ProductDefinition.new(arg1, arg2) end

---@enum ProductType
ProductType = {
    Consumable = 0,
    NonConsumable = 1,
    Subscription = 2,
}

---@class ProgressBar: Component
---@field IsStarted boolean
ProgressBar = {}

---@param milliseconds integer
---@return integer
function ProgressBar.GetSecond(milliseconds) end

---@param startTime integer
---@param duration integer
---@param repeated boolean
---@param reverse boolean
function ProgressBar:SetData(startTime, duration, repeated, reverse) end

---@param fraction number
---@param caption string
function ProgressBar:SetProgress(fraction, caption) end

---@param format integer
---@param formatDesc string|nil
function ProgressBar:SetTimeFormat(format, formatDesc) end

---@param callback? (fun())|nil
function ProgressBar:StartWork(callback) end

---@param dontReset? boolean
function ProgressBar:StopWork(dontReset) end

---@class Properties
---@field I Properties
Properties = {}

---@param defaults? Properties|nil
---@return Properties
function Properties.new(defaults) end

---@param arg1 string
---@return boolean
function Properties:Contains(arg1) end

---@param key string
---@param defaultValue string|nil
---@return string|nil
function Properties:GetProperty(key, defaultValue) end

---@param key string
---@param defaultValue boolean
---@return boolean
function Properties:GetPropertyBoolean(key, defaultValue) end

---@param key string
---@param defaultValue integer
---@return integer
function Properties:GetPropertyInt(key, defaultValue) end

---@param arg1 Dbase|nil
function Properties:ImportDbase(arg1) end

---@param arg1 Dbase|nil
function Properties:ImportDbase2(arg1) end

---@return boolean
function Properties:IsTest() end

---@param parser? (fun(arg1: List, arg2: integer): integer|nil)|nil
function Properties:LoadFromCommandLine(parser) end

---@param commandLine string
---@param parser? (fun(arg1: List, arg2: integer): integer|nil)|nil
function Properties:LoadFromCommandLine(commandLine, parser) end

---@param arg1 string
function Properties:LoadFromText(arg1) end

---@param arg1 Properties|nil
function Properties:LoadProperties(arg1) end

function Properties:SetAsTest() end

---@param key string
---@param value string|nil
---@return string|nil
function Properties:SetProperty(key, value) end

---@class PurchaseEvent
---@field purchasedProduct Product
PurchaseEvent = {}

---@enum PurchaseFailureReason
PurchaseFailureReason = {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
}

---@enum PurchaseProcessingResult
PurchaseProcessingResult = {
    Complete = 0,
    Pending = 1,
}

---@class Quat4
---@field identity Quat4
---@field Normalized Quat4
---@field w Float
---@field x Float
---@field y Float
---@field z Float
---@field [integer] Float
---@operator mul(Quat4): Quat4
---@operator mul(Float3): Float3
Quat4 = {}

---@param angle Float
---@param axis Float3
---@return Quat4
function Quat4.AngleAxis(angle, axis) end

---@param lhs Quat4
---@param rhs Quat4
---@return Float
function Quat4.Dot(lhs, rhs) end

---@param pitch Float
---@param yaw Float
---@param roll Float
---@return Quat4
function Quat4.Euler(pitch, yaw, roll) end

---@param euler Float3
---@return Quat4
function Quat4.Euler(euler) end

---@param q Quat4
---@return Quat4
function Quat4.Inverse(q) end

---@param from Quat4
---@param to Quat4
---@param t Float
---@return Quat4
function Quat4.Lerp(from, to, t) end

---@param x Float
---@param y Float
---@param z Float
---@param w Float
---@return Quat4
function Quat4.New(x, y, z, w) end

---@param x integer
---@param y integer
---@param z integer
---@param w integer
---@return Quat4
function Quat4.New(x, y, z, w) end

---@param x number
---@param y number
---@param z number
---@param w number
---@return Quat4
function Quat4.New(x, y, z, w) end

---@param x number
---@param y number
---@param z number
---@param w number
---@return Quat4
function Quat4.New(x, y, z, w) end

---@param value Quat4
---@return Quat4
function Quat4.Normalize(value) end

---@param q Quat4
---@return Mat44
function Quat4.ToRotationMatrix(q) end

---@class Quaternion
---@operator mul(Quaternion): Quaternion
---@operator mul(Vector3): Vector3
Quaternion = {}

---@return Quaternion
function Quaternion.new() end

---@param axis Vector3
---@param degrees number
---@return Quaternion
function Quaternion.FromAxisAngle(axis, degrees) end

---@param degrees Vector3
---@return Quaternion
function Quaternion.FromEuler(degrees) end

---@param forward Vector3
---@param up? Vector3
---@return Quaternion
function Quaternion.LookRotation(forward, up) end

---@param from Quaternion
---@param to Quaternion
---@param t number
---@return Quaternion
function Quaternion.Slerp(from, to, t) end

---@return Quaternion
function Quaternion:Inverse() end

---@return Vector3
function Quaternion:ToEuler() end

---@class QuickSortX
QuickSortX = {}

---@param values (QuickSortX.ValueInfo)[]|List
---@param source List
---@param dest List
function QuickSortX.RearrangeByValues(values, source, dest) end

---comparison(a, b) gives a negative number when a goes first.
---@param values List
---@param comparison (fun(arg1: any, arg2: any): number)|nil
---@param ascend boolean
function QuickSortX.SortX(values, comparison, ascend) end

---comparison(a, b) gives a negative number when a goes first.
---@param none any
---@param comparison (fun(arg1: any, arg2: any): number)|nil
---@param ascend boolean
function QuickSortX.SortX(none, comparison, ascend) end

---@param list List
---@param scoreGetter (fun(arg1: any): integer)|nil
---@param ascend boolean
function QuickSortX._QuickSortX(list, scoreGetter, ascend) end

---@param none any
---@param scoreGetter (fun(arg1: any): integer)|nil
---@param ascend boolean
function QuickSortX._QuickSortX(none, scoreGetter, ascend) end

---@param values (QuickSortX.ValueInfo)[]|List
---@param left integer
---@param right integer
---@param ascend boolean
function QuickSortX._QuickSortX(values, left, right, ascend) end

---@class QuickSortX.ValueInfo
---@field compareValue integer
---@field index integer
QuickSortX.ValueInfo = {}

---@param index integer
---@param compareValue integer
---@return QuickSortX.ValueInfo
function QuickSortX.ValueInfo.new(index, compareValue) end

---@param lhs QuickSortX.ValueInfo
---@param rhs QuickSortX.ValueInfo
---@return integer
function QuickSortX.ValueInfo.Compare(lhs, rhs) end

---@class Radix36Util
Radix36Util = {}

---@param arg1 integer
---@return integer
function Radix36Util.ChangeDec(arg1) end

---@param arg1 string
---@return integer
function Radix36Util.Convert32To10(arg1) end

---@param arg1 string
---@return integer
function Radix36Util.ConvertTo10(arg1) end

---@param arg1 integer
---@return string
function Radix36Util.ConvertTo32(arg1) end

---@param arg1 integer
---@return string
function Radix36Util.ConvertTo36(arg1) end

---@class RandomEx
---@field I RandomEx
RandomEx = {}

---@param seed integer
---@return RandomEx
function RandomEx.new(seed) end

---@return integer
function RandomEx:GetSeed() end

---The higher end is left out.
---@return integer
function RandomEx:Next() end

---The higher end is left out.
---@param n integer
---@return integer
function RandomEx:Next(n) end

---The higher end is left out.
---@param start integer
---@param stop integer
---@return integer
function RandomEx:Next(start, stop) end

---@param start integer
---@param stop integer
---@return integer
function RandomEx:NextEven(start, stop) end

---@param weights (integer)[]|List
---@param sum integer
---@return integer
function RandomEx:NextIndexFrom(weights, sum) end

---@param start integer
---@param stop integer
---@return integer
function RandomEx:NextOdd(start, stop) end

---@param items (any)[]|List
---@return List
function RandomEx:ResortList(items) end

---A range includes both ends. A pick by weight gives an index from 0, or -1; from a map, a key or 0.
---@param start integer
---@param stop integer
---@return integer
function RandomEx:Select(start, stop) end

---A range includes both ends. A pick by weight gives an index from 0, or -1; from a map, a key or 0.
---@param weights (integer)[]|List|nil
---@param totalWeight integer
---@return integer
function RandomEx:Select(weights, totalWeight) end

---A range includes both ends. A pick by weight gives an index from 0, or -1; from a map, a key or 0.
---@param weights (number)[]|List
---@param totalWeight integer
---@return integer
function RandomEx:Select(weights, totalWeight) end

---A range includes both ends. A pick by weight gives an index from 0, or -1; from a map, a key or 0.
---@param records (Dbase|nil)[]|List
---@param key string
---@param totalWeight integer
---@return integer
function RandomEx:Select(records, key, totalWeight) end

---A range includes both ends. A pick by weight gives an index from 0, or -1; from a map, a key or 0.
---@param weightsByKey table<integer, any>|nil
---@param sorted? boolean
---@return integer
function RandomEx:Select(weightsByKey, sorted) end

---@param items (any)[]|List
---@return any
function RandomEx:SelectItem(items) end

---@param items (any)[]|List
---@param n integer
---@return List
function RandomEx:SelectItems(items, n) end

---@param m integer
---@param n integer
---@return List
function RandomEx:SelectNFromM(m, n) end

---@param seed integer
function RandomEx:SetSeed(seed) end

---@class Ravelist: Scroller
---@field AnimationTimes integer
---@field DataCount integer
---@field DefaultController ScrollDataSource
---@field EndDataIndex integer
---@field IntController ScrollDataSource
---@field StartDataIndex integer
---@field cellPool any
---@field flexibleWidth number
---@field horizontal boolean
---@field horizontalScrollbarSpacing number
---@field onReachBack Event
---@field onReachFront Event
---@field reverseDirection boolean
---@field threshold number
---@field vertical boolean
---@field verticalScrollbarSpacing number
Ravelist = {}

---@param template SceneObject
---@param type? integer
---@param initNum? integer
function Ravelist:AddTemplate(template, type, initNum) end

---@return boolean
function Ravelist:BackInView() end

function Ravelist:ClearCells() end

---@return boolean
function Ravelist:FrontInView() end

---@param index integer
---@return SceneObject
function Ravelist:GetCell(index) end

---@param element? Kind
---@return ScrollDataSource
function Ravelist:GetController(element) end

---@return boolean
function Ravelist:IsReachBack() end

---@return boolean
function Ravelist:IsReachFront() end

---@param animator (fun(arg1: Ravelist, arg2: List))|nil
function Ravelist:PlayAnimation(animator) end

---@param offset? integer
function Ravelist:RefillCells(offset) end

---@param offset? integer
function Ravelist:RefillCellsBack(offset) end

---@param animator? boolean
function Ravelist:RefreshCells(animator) end

---@param speed number
function Ravelist:ScrollToBack(speed) end

---@param index integer
---@param speed number
function Ravelist:ScrollToCell(index, speed) end

---@param speed number
function Ravelist:ScrollToFront(speed) end

---@param handler (fun(arg1: Ravelist, arg2: List))|nil
---@param times integer
function Ravelist:SetCellAnimator(handler, times) end

---@param index integer
function Ravelist:SetCenterCell(index) end

---@param controller ScrollDataSource|nil
function Ravelist:SetController(controller) end

---@param handler (fun(arg1: SceneObject, arg2: any))|nil
---@param element? Kind
function Ravelist:SetRefreshHandler(handler, element) end

---@param enable boolean
function Ravelist:SetScrollable(enable) end

---@param getter (fun(arg1: any): integer)|nil
---@param element? Kind
function Ravelist:SetTemplateGetter(getter, element) end

function Ravelist:StopScroll() end

---@class RavelistHorizontal: Ravelist
RavelistHorizontal = {}

---@class RavelistVertical: Ravelist
RavelistVertical = {}

---@class RawImage: Graphic
---@field texture any
---@field uvRect Rect
RawImage = {}

---@class RaycastHit
---@field camera Camera
---@field object SceneObject
---@field worldPosition Vector2
RaycastHit = {}

---@class ReadOnlyDbase: Dbase
ReadOnlyDbase = {}

---@param db Dbase
---@return ReadOnlyDbase
function ReadOnlyDbase.new(db) end

---@class Rect
---@field Center Vector2
---@field Max Vector2
---@field Min Vector2
---@field Size Vector2
---@field height number
---@field width number
---@field x number
---@field y number
Rect = {}

---@param x number
---@param y number
---@param width number
---@param height number
---@return Rect
function Rect.new(x, y, width, height) end

---@param point Vector2
---@return boolean
function Rect:Contains(point) end

---@class RectLayoutElement: LayoutElement
RectLayoutElement = {}

---@class RectMask: Component
RectMask = {}

---@class RectTransform: Transform
---@field AnchorMax Vector2
---@field AnchorMin Vector2
---@field AnchoredPosition Vector2
---@field LocalRect Rect
---@field OffsetMax Vector2
---@field OffsetMin Vector2
---@field Pivot Vector2
---@field Size Vector2
---@field SizeDelta Vector2
---@field anchorMax Vector2
---@field anchorMin Vector2
---@field anchoredPosition Vector2
---@field pivot Vector2
---@field sizeDelta Vector2
RectTransform = {}

---@param from number
---@param to number
---@param duration number
function RectTransform:DoShake(from, to, duration) end

---@param from number
---@param to number
---@param duration number
function RectTransform:DoShakeX(from, to, duration) end

function RectTransform:ForceRebuildLayoutImmediateChilds() end

---@param b RectTransform
---@param allowInverse? boolean
---@return boolean
function RectTransform:Overlaps(b, allowInverse) end

---@return List
function RectTransform:WorldCorners() end

---@return Rect
function RectTransform:WorldRect() end

---@class RectTransformUtils
RectTransformUtils = {}

---@param arg1 Button
---@param arg2 (fun())|nil
function RectTransformUtils.BindButtonCallback(arg1, arg2) end

---@param arg1 Image
---@param arg2 (fun())|nil
function RectTransformUtils.BindImageButtonCallback(arg1, arg2) end

---@param arg1 RectTransform
function RectTransformUtils.ForceRebuildLayoutImmediateChilds(arg1) end

---@param arg1 SceneObject
---@return Vector3
function RectTransformUtils.GetCenterPosition(arg1) end

---@param arg1 Transform
---@return Vector3
function RectTransformUtils.GetCenterPosition(arg1) end

---@param a RectTransform
---@param b RectTransform
---@param allowInverse? boolean
---@return boolean
function RectTransformUtils.Overlaps(a, b, allowInverse) end

---@param arg1 Transform
function RectTransformUtils.RemoveAllChild(arg1) end

---@param parent Transform
---@param tag string
function RectTransformUtils.RemoveAllChild(parent, tag) end

---@param arg1 SceneObject
---@param arg2 boolean
function RectTransformUtils.SetActive2(arg1, arg2) end

---@param arg1 Component
---@param arg2 boolean
function RectTransformUtils.SetActive2(arg1, arg2) end

---@param arg1 SceneObject
---@param arg2 boolean
function RectTransformUtils.SetActiveEx(arg1, arg2) end

---@param arg1 Component
---@param arg2 boolean
function RectTransformUtils.SetActiveEx(arg1, arg2) end

---@param arg1 Button
---@param arg2 string
function RectTransformUtils.SetButtonChildsText(arg1, arg2) end

---@param arg1 Button
---@param arg2 string
function RectTransformUtils.SetButtonText(arg1, arg2) end

---@param arg1 Button
---@param arg2 string
function RectTransformUtils.SetButtonText2(arg1, arg2) end

---@param arg1 Image
function RectTransformUtils.SetImageBlack(arg1) end

---@param arg1 Transform
function RectTransformUtils.SetImageBlack(arg1) end

---@param arg1 Button
function RectTransformUtils.SetImageBlack(arg1) end

---@param arg1 Image
function RectTransformUtils.SetImageGray(arg1) end

---@param arg1 Transform
function RectTransformUtils.SetImageGray(arg1) end

---@param arg1 Button
function RectTransformUtils.SetImageGray(arg1) end

---@param arg1 Image
function RectTransformUtils.SetImageRaw(arg1) end

---@param arg1 Transform
function RectTransformUtils.SetImageRaw(arg1) end

---@param arg1 Button
function RectTransformUtils.SetImageRaw(arg1) end

---@param arg1 Image
---@param arg2 Vector2
function RectTransformUtils.SetImageSize(arg1, arg2) end

---@param arg1 Image
---@param arg2 string
function RectTransformUtils.SetImageText(arg1, arg2) end

---@param arg1 Image
---@param arg2 string
function RectTransformUtils.SetObjectChildText(arg1, arg2) end

---@param arg1 UIPage
---@param arg2 string
function RectTransformUtils.SetPageText(arg1, arg2) end

---@param object SceneObject
---@param parent Transform|nil
---@param keepWorldPosition boolean
function RectTransformUtils.SetParent(object, parent, keepWorldPosition) end

---@param object SceneObject
---@param parent SceneObject
---@param keepWorldPosition boolean
function RectTransformUtils.SetParent(object, parent, keepWorldPosition) end

---@param transform Transform
---@param parent SceneObject
---@param keepWorldPosition boolean
function RectTransformUtils.SetParent(transform, parent, keepWorldPosition) end

---@param arg1 Text|nil
---@param arg2 string
function RectTransformUtils.SetText(arg1, arg2) end

---@param arg1 Toggle
---@param arg2 string
function RectTransformUtils.SetToggleText(arg1, arg2) end

---@param arg1 Transform
---@param arg2 string
function RectTransformUtils.SetTransformChildText(arg1, arg2) end

---@param arg1 RectTransform
---@return Rect
function RectTransformUtils.WorldRect(arg1) end

---@class RegexFilter
---@field I RegexFilter
RegexFilter = {}

---@return RegexFilter
function RegexFilter.new() end

---@param arg1 string|nil
---@return string|nil
function RegexFilter:FiltrateSensitiveWord(arg1) end

---@return List
function RegexFilter:GetRegexWords() end

---@param arg1 string|nil
---@return boolean
function RegexFilter:HasntSensitiveWord(arg1) end

---@param arg1 integer
function RegexFilter:SetRegexOption(arg1) end

---@param arg1 List|nil
function RegexFilter:UpdateRegexWords(arg1) end

---@class Resource
---@field MAX_MOUNT_POINT integer
Resource = {}

---@param arg1 string
---@return boolean
function Resource.ExistDir(arg1) end

---@param arg1 string
---@return boolean
function Resource.ExistFile(arg1) end

---@param arg1 string
---@return boolean
function Resource.ExistFileWithSo(arg1) end

---@param arg1 string
---@param arg2 SearchOption
---@return List|nil
function Resource.GetDirs(arg1, arg2) end

---@param arg1 string
---@param arg2 string
---@param arg3 SearchOption
---@return List|nil
function Resource.GetDirs(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2 SearchOption
---@return List|nil
function Resource.GetFiles(arg1, arg2) end

---@param arg1 string
---@param arg2 string
---@param arg3 SearchOption
---@return List|nil
function Resource.GetFiles(arg1, arg2, arg3) end

---@param arg1 Resource.MountPoint
---@return IPackage
function Resource.GetPackage(arg1) end

---@param arg1 Resource.MountPoint
function Resource.MountEmbed(arg1) end

---@param arg1 Resource.MountPoint
---@param arg2 string
function Resource.MountLocal(arg1, arg2) end

---@param arg1 Resource.MountPoint
---@param arg2 string
---@param arg3 string|nil
function Resource.MountZip(arg1, arg2, arg3) end

---@param arg1 string
---@return string|nil
function Resource.ReadFile(arg1) end

---@param arg1 string
---@return string|nil
function Resource.ReadFileWithSo(arg1) end

---@param arg1 string
---@param arg2? TextEncoding
---@return string|nil
function Resource.ReadText(arg1, arg2) end

---@param arg1 Resource.MountPoint
function Resource.Unmount(arg1) end

---@enum Resource.MountPoint
Resource.MountPoint = {
    ONE = 0,
    TWO = 1,
    THREE = 2,
    FOUR = 3,
    FIVE = 4,
}

---@class ResourceEx
ResourceEx = {}

---@return AsyncOperation
function ResourceEx.CleanAllResources() end

---@param arg1 string
---@return Shader
function ResourceEx.FindShader(arg1) end

---@param arg1 string
---@param arg2? boolean
---@return List|nil
function ResourceEx.LoadAllPermanent(arg1, arg2) end

---@param arg1 string
---@param arg2? boolean
---@return Asset
function ResourceEx.LoadMainAsset(arg1, arg2) end

---@param arg1 string
---@param arg2? boolean
---@return Asset
function ResourceEx.LoadMainAssetPermanent(arg1, arg2) end

---@param arg1 string
---@param arg2? boolean
function ResourceEx.LoadShaderPermanent(arg1, arg2) end

---@param arg1 string
---@return PreloadRequest
function ResourceEx.PreloadLoadAll(arg1) end

---@param arg1 string
---@param arg2 string
---@return PreloadRequest
function ResourceEx.PreloadLoadAsset(arg1, arg2) end

---@param arg1 string
---@return PreloadRequest
function ResourceEx.PreloadMainAsset(arg1) end

---@return AsyncOperation
function ResourceEx.UnloadUnusedAssets() end

---Only Dispose gives the bundle back; collecting the handle does not.
---@class ResourceReference
ResourceReference = {}

---@param arg1 string
---@return ResourceReference
function ResourceReference.Create(arg1) end

function ResourceReference:Dispose() end

---@param arg1 string
---@return Asset
function ResourceReference:Load(arg1) end

---@return Asset
function ResourceReference:LoadMainAsset() end

---@param arg1 boolean
function ResourceReference:Unload(arg1) end

---@class RigidBody: Component
RigidBody = {}

---@class RoomBehaviour: ScriptBehaviour
---@field _Collider BoxCollider2D
---@field _EventTrigger LongPressEventTrigger
RoomBehaviour = {}

---@param offset Vector2
---@param size Vector2
function RoomBehaviour:SetCollideSize(offset, size) end

---@param interactive boolean
function RoomBehaviour:SetInteractive(interactive) end

---@class RoomSpriteBehaviour: ScriptBehaviour
---@field _Collider Collider2D
---@field _EventTrigger LongPressEventTrigger
RoomSpriteBehaviour = {}

---@return boolean
function RoomSpriteBehaviour:IsInteractive() end

---@param interactive boolean
function RoomSpriteBehaviour:SetInteractive(interactive) end

---@enum RoutineId
RoutineId = {
}

---@class RpcClient
---@field PING_MSG_ID integer
---@field Conn RpcConnection
---@field IsConnected boolean
---@field LastDisposeDesc string|nil
---@field OnConectionLost Event
RpcClient = {}

---@param ping_duration integer
---@param dead_connection_detect_time integer
---@return RpcClient
function RpcClient.new(ping_duration, dead_connection_detect_time) end

---@return integer
function RpcClient.GetNow() end

---@return boolean
function RpcClient:CheckAlivedConnection() end

---@return boolean
function RpcClient:CheckSendKeepAliveMsg() end

---@param desc string|nil
function RpcClient:Dispose(desc) end

---@param arg1 boolean
function RpcClient:EnableKeepAlive(arg1) end

---@param msgId integer
---@param args Dbase|nil
function RpcClient:OnMsgPing(msgId, args) end

---@param reqID integer
---@param args Dbase|nil
function RpcClient:Post(reqID, args) end

function RpcClient:ResetLastReceiveKeepAliveTick() end

---@param reqID integer
---@param args Dbase|nil
---@param callback (fun(arg1: Dbase))|nil
---@param timeout integer
function RpcClient:SendAsyn(reqID, args, callback, timeout) end

---@param cookie integer
---@param reqID integer
---@param args Dbase|nil
function RpcClient:SendMessage(cookie, reqID, args) end

---@param arg1 integer
function RpcClient:SetMaxRecvPktLen(arg1) end

---@param arg1 integer
function RpcClient:SetMaxSendPktLen(arg1) end

---@param host string
---@param port integer
---@param callback (fun(arg1: boolean, arg2: RpcConnection, arg3: string|nil))|nil
function RpcClient:TryToConnect(host, port, callback) end

---@class RpcConnection
---@field ConnID integer
---@field IsConnected boolean
---@field LocalAddr string
---@field RemoteAddr string
RpcConnection = {}

---@param desc string|nil
function RpcConnection:Dispose(desc) end

---@return string
function RpcConnection:GetLastDisposeDesc() end

---@class ScaleScript: Component
---@field CurScale number
---@field IsComplement boolean
---@field PerChanged number
---@field ScaleTo number
---@field choose any
---@field duration number
ScaleScript = {}

---@enum ScaleScript.Style
ScaleScript.Style = {
    Herizontal = 0,
    Vertical = 1,
    Spread = 2,
}

---@class SceenMatchExtendMode: Component
SceenMatchExtendMode = {}

function SceenMatchExtendMode:Adjust() end

---@class SceneMatchImage: Component
SceneMatchImage = {}

function SceneMatchImage:Adjust() end

---@class SceneObject: Entity
---@field ActiveInHierarchy boolean
---@field ActiveSelf boolean
---@field ChildCount integer
---@field Name string
---@field Parent SceneObject
---@field Path string
---@field RectTransform RectTransform
---@field SiblingIndex integer
---@field Tag string
---@field Transform Transform
SceneObject = {}

---@param name string
---@param parent? SceneObject|nil
---@return SceneObject
function SceneObject.Create(name, parent) end

---@param name string
---@param parent? SceneObject|nil
---@return SceneObject
function SceneObject.CreateRect(name, parent) end

---@param name string
---@return SceneObject
function SceneObject.Find(name) end

---@param tag string
---@return SceneObject
function SceneObject.FindWithTag(tag) end

---@param class Class
---@return Component
function SceneObject:AddComponent(class) end

---@param typeName string
---@return Component
function SceneObject:AddComponent(typeName) end

---@param index integer
---@return SceneObject
function SceneObject:Child(index) end

---@param parent? SceneObject|nil
---@return SceneObject
function SceneObject:Clone(parent) end

function SceneObject:Destroy() end

function SceneObject:DestroyNow() end

---@param path string
---@return SceneObject
function SceneObject:FindChild(path) end

---@return Vector3
function SceneObject:GetCenterPosition() end

---@param class Class
---@return Component
function SceneObject:GetComponent(class) end

---@param typeName string
---@return Component
function SceneObject:GetComponent(typeName) end

---@param class Class
---@param includeInactive? boolean
---@return Component
function SceneObject:GetComponentInChildren(class, includeInactive) end

---@param class Class
---@param includeInactive? boolean
---@return Component
function SceneObject:GetComponentInParents(class, includeInactive) end

---@param class Class
---@return List
function SceneObject:GetComponents(class) end

---@param class Class
---@param includeInactive? boolean
---@return List
function SceneObject:GetComponentsInChildren(class, includeInactive) end

---@param name string
---@param argument? string
---@return boolean
function SceneObject:SendMessage(name, argument) end

---@param active boolean
function SceneObject:SetActive(active) end

---@param arg1 boolean
function SceneObject:SetActive2(arg1) end

---@param arg1 boolean
function SceneObject:SetActiveEx(arg1) end

function SceneObject:SetAsFirstSibling() end

function SceneObject:SetAsLastSibling() end

---@param parent SceneObject|nil
---@param keep? Keep
function SceneObject:SetParent(parent, keep) end

function SceneObject:SurviveSceneLoads() end

---@class Screen
---@field Height integer
---@field SafeArea Rect
---@field Width integer
Screen = {}

---@class ScriptBehaviour: Component
---@field MAX_INVOKER integer
---@field I any
ScriptBehaviour = {}

function ScriptBehaviour:CancelInvokeScript() end

---@param arg1 (fun(arg1: any))|nil
function ScriptBehaviour:CancelInvokeScript(arg1) end

function ScriptBehaviour:Cleanup() end

---@param key string
---@param class Class
---@return any
function ScriptBehaviour:GetWidget(key, class) end

---@param instance any
function ScriptBehaviour:Init(instance) end

---@param callback (fun(arg1: any))|nil
---@param delay number
---@param state? any
function ScriptBehaviour:InvokeScript(callback, delay, state) end

---@param callback (fun(arg1: any))|nil
---@param delay number
---@param interval number
---@param state? any
function ScriptBehaviour:InvokeScriptRepeating(callback, delay, interval, state) end

---@return boolean
function ScriptBehaviour:IsScriptInvoking() end

---@param arg1 (fun(arg1: any))|nil
---@return boolean
function ScriptBehaviour:IsScriptInvoking(arg1) end

---A table can be one item or several, so the forms for several items end in `Range`.
---@class ScrollDataSource
---@field Count integer
---@field Datas List
---@field ScrollList Ravelist
---@field onRefreshData Event
---@field [integer] any
---@operator len: integer
ScrollDataSource = {}

---@param scrollList Ravelist
---@param element? Kind
---@return ScrollDataSource
function ScrollDataSource.new(scrollList, element) end

---@param getter (fun(arg1: any): integer)|nil
function ScrollDataSource:AddTemplateGetter(getter) end

---@param data any
function ScrollDataSource:Append(data) end

---@param list (any)[]|List|nil
function ScrollDataSource:AppendRange(list) end

function ScrollDataSource:Clear() end

---@param data any
---@return boolean
function ScrollDataSource:Contains(data) end

---@param match (fun(arg1: any): boolean)|nil
---@return any
function ScrollDataSource:Find(match) end

---@param match (fun(arg1: any): boolean)|nil
---@return integer
function ScrollDataSource:FindIndex(match) end

---@param index integer
---@param data any
function ScrollDataSource:Insert(index, data) end

---@param index integer
---@param collection (any)[]|List
function ScrollDataSource:InsertRange(index, collection) end

---@param data any
function ScrollDataSource:Prepend(data) end

---@param list (any)[]|List|nil
function ScrollDataSource:PrependRange(list) end

---@param data any
---@return boolean
function ScrollDataSource:Remove(data) end

---@param index integer
function ScrollDataSource:RemoveAt(index) end

---@param index integer
---@param count integer
function ScrollDataSource:RemoveRange(index, count) end

---@param getter (fun(arg1: any): integer)|nil
function ScrollDataSource:RemoveTemplateGetter(getter) end

function ScrollDataSource:Reverse() end

---@param list (any)[]|List|nil
function ScrollDataSource:Set(list) end

---@param comparison (fun(arg1: any, arg2: any): number)|nil
function ScrollDataSource:Sort(comparison) end

---@param comparison (fun(arg1: any, arg2: any): number)|nil
---@param assend boolean
function ScrollDataSource:SortX(comparison, assend) end

---The form of `SortX` that takes a function from an item to its score.
---@param scoreGetter (fun(arg1: any): integer)|nil
---@param assend boolean
function ScrollDataSource:SortXByScore(scoreGetter, assend) end

---@class ScrollManager: Component
---@field GroundMoveSpeed integer
---@field GroundSprite any
---@field Reserve integer
---@field ScreenSize Vector2
ScrollManager = {}

---@class ScrollMoveBehaviour: Component
---@field content any
---@field scroll any
---@field viewRect any
ScrollMoveBehaviour = {}

---@param item RectTransform|nil
---@return boolean
function ScrollMoveBehaviour:CheckInView(item) end

---@param item RectTransform|nil
---@param speed number
---@param onComplete? (fun())|nil
function ScrollMoveBehaviour:ScrollTo(item, speed, onComplete) end

---@param item RectTransform|nil
function ScrollMoveBehaviour:SetCenter(item) end

---@class ScrollRect: Scroller
ScrollRect = {}

---@class Scrollbar: Selectable
---@field direction any
---@field handleRect any
---@field onValueChanged Event
---@field size number
---@field value number
Scrollbar = {}

---@enum ScrollbarDirection
ScrollbarDirection = {
    LeftToRight = 0,
    RightToLeft = 1,
    BottomToTop = 2,
    TopToBottom = 3,
}

---@enum ScrollbarVisibility
ScrollbarVisibility = {
    Permanent = 0,
    AutoHide = 1,
    AutoHideAndExpandViewport = 2,
}

---@class Scroller: Component
---@field content any
---@field decelerationRate number
---@field elasticity number
---@field horizontal boolean
---@field horizontalNormalizedPosition number
---@field horizontalScrollbar any
---@field horizontalScrollbarVisibility any
---@field inertia boolean
---@field movementType any
---@field normalizedPosition Vector2
---@field onValueChanged Event
---@field rubberScale number
---@field scrollSensitivity number
---@field velocity Vector2
---@field vertical boolean
---@field verticalNormalizedPosition number
---@field verticalScrollbar any
---@field verticalScrollbarVisibility any
---@field viewport any
Scroller = {}

function Scroller:StopMovement() end

---@enum SearchOption
SearchOption = {
    TopDirectoryOnly = 0,
    AllDirectories = 1,
}

---Keys are RSAKeyValue XML. A nil public key means the one that verifies the scripts.
---@class SecurityUtil
SecurityUtil = {}

---@param src string
---@return string
function SecurityUtil.BinrDecrypt(src) end

---@param src string
---@return string
function SecurityUtil.BinrEncrypt(src) end

---@param data string
---@return integer
function SecurityUtil.CalculateDigest(data) end

---@param data string
---@param offset integer
---@param count integer
---@return integer
function SecurityUtil.CalculateDigest(data, offset, count) end

---@param data string
---@param key string
---@param iv string
---@return string
function SecurityUtil.DesDecrypt(data, key, iv) end

---@param text string
---@param style SecurityUtil.OutputStyle
---@return string
function SecurityUtil.DesDecrypt(text, style) end

---@param text string
---@param encoding TextEncoding
---@param style SecurityUtil.OutputStyle
---@return string
function SecurityUtil.DesDecrypt(text, encoding, style) end

---@param text string
---@param key string
---@param style SecurityUtil.OutputStyle
---@return string
function SecurityUtil.DesDecrypt(text, key, style) end

---@param text string
---@param key string
---@param encoding TextEncoding
---@param style SecurityUtil.OutputStyle
---@return string
function SecurityUtil.DesDecrypt(text, key, encoding, style) end

---@param text string
---@param key string
---@param iv string
---@param style SecurityUtil.OutputStyle
---@return string
function SecurityUtil.DesDecrypt(text, key, iv, style) end

---@param text string
---@param key string
---@param iv string
---@param encoding TextEncoding
---@param style SecurityUtil.OutputStyle
---@return string
function SecurityUtil.DesDecrypt(text, key, iv, encoding, style) end

---@param data string
---@param key string
---@param iv string
---@return string
function SecurityUtil.DesEncrypt(data, key, iv) end

---@param text string
---@param style SecurityUtil.OutputStyle
---@return string
function SecurityUtil.DesEncrypt(text, style) end

---@param text string
---@param encoding TextEncoding
---@param style SecurityUtil.OutputStyle
---@return string
function SecurityUtil.DesEncrypt(text, encoding, style) end

---@param text string
---@param key string
---@param style SecurityUtil.OutputStyle
---@return string
function SecurityUtil.DesEncrypt(text, key, style) end

---@param text string
---@param key string
---@param encoding TextEncoding
---@param style SecurityUtil.OutputStyle
---@return string
function SecurityUtil.DesEncrypt(text, key, encoding, style) end

---@param text string
---@param key string
---@param iv string
---@param style SecurityUtil.OutputStyle
---@return string
function SecurityUtil.DesEncrypt(text, key, iv, style) end

---@param text string
---@param key string
---@param iv string
---@param encoding TextEncoding
---@param style SecurityUtil.OutputStyle
---@return string
function SecurityUtil.DesEncrypt(text, key, iv, encoding, style) end

---@param bytes string|nil
---@return boolean
function SecurityUtil.IsEncrypted(bytes) end

---@param ... any
---@return string
function SecurityUtil.MakeCheckSum(...) end

---With an encoding it gives 32 hexadecimal digits, without one the 16 bytes.
---@param text string
---@param encodingName string
---@return string
function SecurityUtil.Md5(text, encodingName) end

---With an encoding it gives 32 hexadecimal digits, without one the 16 bytes.
---@param text string
---@param encoding TextEncoding
---@return string
function SecurityUtil.Md5(text, encoding) end

---With an encoding it gives 32 hexadecimal digits, without one the 16 bytes.
---@param data string
---@return string
function SecurityUtil.Md5(data) end

---With an encoding it gives 32 hexadecimal digits, without one the 16 bytes.
---@param data string
---@param offset integer
---@param count integer
---@return string
function SecurityUtil.Md5(data, offset, count) end

---Gives the payload, which must not be trusted unless the second result is true.
---@param dest string
---@param key string|nil
---@return string|nil, boolean
function SecurityUtil.MixedDecrypt(dest, key) end

---@param source string
---@param key string
---@return string
function SecurityUtil.MixedEncrypted(source, key) end

---@param key string
---@param bs string
---@return string
function SecurityUtil.RSADecrypt(key, bs) end

---@param key string|nil
---@param bs string
---@return string
function SecurityUtil.RSAEncrypt(key, bs) end

---@param key string|nil
---@param source string
---@param signature string
---@return boolean
function SecurityUtil.RSASignatureDeformatter(key, source, signature) end

---@param key string|nil
---@param source string
---@return boolean
function SecurityUtil.RSASignatureDeformatterEx(key, source) end

---@param key string
---@param source string
---@return string|nil
function SecurityUtil.RSASignatureFormatter(key, source) end

---@param key string
---@param source string
---@return string|nil
function SecurityUtil.RSASignatureFormatterEx(key, source) end

---@param bytes string|nil
---@return string|nil
function SecurityUtil.TextEncrypt(bytes) end

---@param bytes string|nil
---@return string|nil
function SecurityUtil.TextUnencrypt(bytes) end

---@param digest integer
---@param data string
---@return boolean
function SecurityUtil.VerifyDigest(digest, data) end

---@param digest integer
---@param data string
---@param offset integer
---@param count integer
---@return boolean
function SecurityUtil.VerifyDigest(digest, data, offset, count) end

---@enum SecurityUtil.OutputStyle
SecurityUtil.OutputStyle = {
    Base64 = 0,
    Hex16Str = 1,
}

---@class Selectable: Component
---@field disabledColor Color
---@field disabledSprite any
---@field image Image
---@field interactable boolean
---@field pressedColor Color
---@field pressedSprite any
---@field targetGraphic any
---@field transition any
Selectable = {}

---@class SelfRotateBehaviour: Component
---@field AnglePerSecond integer
---@field Clockwise boolean
---@field IsEnabled boolean
SelfRotateBehaviour = {}

---@class Sequence: Tween
Sequence = {}

---@return Sequence
function Sequence.new() end

---@param tween Tween|nil
---@return Sequence
function Sequence:Append(tween) end

---@param callback (fun())|nil
---@return Sequence
function Sequence:AppendCallback(callback) end

---@param seconds number
---@return Sequence
function Sequence:AppendInterval(seconds) end

---@class SerializeUtil
SerializeUtil = {}

---@param rawBytes string|nil
---@return any
function SerializeUtil.BinaryDeserialize(rawBytes) end

---@param filepath string|nil
---@param rawOb any
function SerializeUtil.BinarySerialize(filepath, rawOb) end

---@param txt string|nil
---@return any
function SerializeUtil.Deserialize(txt) end

---@param o any
---@return string
function SerializeUtil.Serialize(o) end

---@param o any
---@param indent integer
---@return string
function SerializeUtil.Serialize(o, indent) end

---@param o any
---@param indent string
---@return string
function SerializeUtil.Serialize(o, indent) end

---@class SetOrder: Component
---@field order integer
SetOrder = {}

---@class Shader: Asset
---@field IsSupported boolean
Shader = {}

---@param arg1 string
---@return Shader
function Shader.Find(arg1) end

---@class Shadow: Component
---@field effectColor Color
---@field effectDistance Vector2
---@field useGraphicAlpha boolean
Shadow = {}

---@class Shaking: Component
---@field IsPositiveDirection boolean
---@field IsScaled boolean
---@field direction any
---@field duration number
---@field toPosX number
---@field toPosY number
---@field toScale number
Shaking = {}

---@enum Shaking.Direction
Shaking.Direction = {
    Up = 0,
    Left = 1,
    LeftUp = 2,
    RightUp = 3,
}

---@class ShareInfo
---@field content string
---@field extra string
---@field imagePath string
---@field imageUrl string
---@field shareTo string
---@field title string
---@field type string
---@field url string
ShareInfo = {}

---@return ShareInfo
function ShareInfo.new() end

---@class ShineEffect: Component
---@field duration number
---@field loop boolean
---@field playing boolean
---@field time number
ShineEffect = {}

function ShineEffect:Restart() end

---@class SkeletalFigure: Component
---@field animation string
---@field skeleton string
SkeletalFigure = {}

---@enum Space
Space = {
    World = 0,
    Self = 1,
}

---@class Sprite: Asset
---@field Area Rect
---@field Texture Texture
Sprite = {}

---@class SpriteAnimation: Component
---@field AnimWrapMode any
---@field AutoPlay boolean
---@field Duration number
---@field FramesPerSecond integer
---@field IsInvokeFinishCallback boolean
---@field OnFinishCallback (fun())|nil
---@field PlayTimes integer
---@field Speed number
---@field Sprites any
SpriteAnimation = {}

---@return integer
function SpriteAnimation:CalcFrameCount() end

function SpriteAnimation:InvokeFinishCallback() end

function SpriteAnimation:StartPlay() end

---@return Sprite
function SpriteAnimation:TakeFrame() end

---@class SpriteMgr
---@field I SpriteMgr
SpriteMgr = {}

---@param arg1 string
function SpriteMgr:PreloadSprites(arg1) end

---@param arg1 string
---@return PreloadRequest
function SpriteMgr:PreloadSpritesAsync(arg1) end

---@param arg1 string
function SpriteMgr:ReleaseSprite(arg1) end

---@param arg1 StringDict
function SpriteMgr:ReleaseSprites(arg1) end

---@param arg1 string
---@return Sprite
function SpriteMgr:TakeSprite(arg1) end

---@param arg1 string
function SpriteMgr:UnloadSprites(arg1) end

---@class SpriteRenderAnimation: SpriteAnimation
---@field render any
SpriteRenderAnimation = {}

---@class SpriteRenderer: Drawable
---@field sortingOrder integer
---@field sprite any
SpriteRenderer = {}

---@class StringDict
---@field Count integer
---@field Keys List
---@field Values List
---@field [string] any
---@operator len: integer
StringDict = {}

---@return StringDict
function StringDict.new() end

---@param arg1 table<string, any>
---@return StringDict
function StringDict.new(arg1) end

---@param key string
---@param value any
function StringDict:Add(key, value) end

function StringDict:Clear() end

---@param key string
---@return boolean
function StringDict:ContainsKey(key) end

---@param key string
---@return any
function StringDict:Query(key) end

---@param key string
---@return boolean
function StringDict:Remove(key) end

---@param key string
---@param value any
function StringDict:Set(key, value) end

---@param key string
---@return boolean, any
function StringDict:TryGetValue(key) end

---@class StringUtil
StringUtil = {}

---@param format string
---@param ... any
---@return string
function StringUtil.FormatString(format, ...) end

---@param text string|nil
---@return string|nil
function StringUtil.FromHexString(text) end

---@param texts (string|nil)[]|List|nil
---@param separator string|nil
---@return string|nil
function StringUtil.ImplodeString(texts, separator) end

---@param bytes string|nil
---@return string
function StringUtil.ToHexString(bytes) end

---@class SubButton: Component
SubButton = {}

---@class SubCanvas: Component
SubCanvas = {}

function SubCanvas:Match() end

---@class Template: Asset
---@field RectTransform RectTransform
---@field Root SceneObject
---@field Transform Transform
Template = {}

---@param class Class
---@return Component
function Template:GetComponent(class) end

---@param typeName string
---@return Component
function Template:GetComponent(typeName) end

---@param class Class
---@param includeInactive? boolean
---@return Component
function Template:GetComponentInChildren(class, includeInactive) end

---@param class Class
---@param includeInactive? boolean
---@return Component
function Template:GetComponentInParents(class, includeInactive) end

---@param class Class
---@return List
function Template:GetComponents(class) end

---@param class Class
---@param includeInactive? boolean
---@return List
function Template:GetComponentsInChildren(class, includeInactive) end

---@param parent? SceneObject|nil
---@return SceneObject
function Template:Instantiate(parent) end

---@class Text: Graphic
---@field PreferredHeight number
---@field PreferredWidth number
---@field alignment any
---@field font any
---@field fontSize integer
---@field fontStyle any
---@field horizontalOverflow any
---@field lineSpacing number
---@field richText boolean
---@field text string
---@field verticalOverflow any
Text = {}

---@param arg1 string|nil
function Text:SetLocalValue(arg1) end

---@param arg1 string|nil
function Text:SetValue(arg1) end

---@class TextAsset: Asset
---@field Content string
---@field Text string
TextAsset = {}

---@enum TextColor
TextColor = {
    WHITE = 0,
    BLACK = 1,
    GREEN = 2,
    YELLOW = 3,
    ORANGE = 4,
    CYAN = 5,
    BROWN = 6,
    TAWNY = 7,
    TAUPE = 8,
    NAVY = 9,
    OLIVE = 10,
    LIGHTGOLD = 11,
    COFFEE = 12,
    GRASSGREEN = 13,
    STONEBLUE = 14,
    TANGERINE = 15,
    MINTGREEN = 16,
    TOGGLEOFF = 17,
    TOGGLEON = 18,
    YELLOWNAME = 19,
    HOUSHANLAN = 20,
    BLUE = 21,
    BROWNNESS = 22,
    HEROOPERBTN = 23,
    TOGGLEOFF1 = 24,
    TOGGLEON1 = 25,
    BUTTONX = 26,
    BUTTONS = 27,
    BUTTONSB = 28,
    BUTTONTOP = 29,
    SECTION1 = 30,
    SECTION2 = 31,
    BLACK_WORD = 32,
    LIGHT_BLACK = 33,
}

---@class TextCompanion: Component
---@field DontChange boolean
---@field cnFontSize integer
---@field enFontSize integer
---@field localText string
TextCompanion = {}

function TextCompanion:Sync() end

function TextCompanion:SyncFontSize() end

function TextCompanion:SyncLocalText() end

---@enum TextEncoding
TextEncoding = {
    Utf8 = 0,
    Utf16 = 1,
    Utf16BigEndian = 2,
    Utf32 = 3,
    Utf32BigEndian = 4,
    Ascii = 5,
}

---@class Texture: Asset
---@field Height integer
---@field Width integer
Texture = {}

---@class ThirdPayRoot: Component
ThirdPayRoot = {}

---@param tradeNo string|nil
---@param subject string|nil
---@param body string|nil
---@param fee integer
---@param notifyUrl string|nil
function ThirdPayRoot.RequestALPay(tradeNo, subject, body, fee, notifyUrl) end

---@param tradeNo string|nil
---@param subject string|nil
---@param body string|nil
---@param fee integer
---@param notifyUrl string|nil
function ThirdPayRoot.RequestWxPay(tradeNo, subject, body, fee, notifyUrl) end

---@param callback (fun(arg1: integer, arg2: string))|nil
---@param appId string|nil
---@param privateKey string|nil
---@param publicKey string|nil
---@param notifyUrl string|nil
---@param debug boolean
---@param sandbox boolean
function ThirdPayRoot.SetALPayConfig(callback, appId, privateKey, publicKey, notifyUrl, debug, sandbox) end

---@param callback (fun(arg1: integer, arg2: string))|nil
---@param appId string|nil
---@param merchantId string|nil
---@param privateKey string|nil
---@param publicKey string|nil
---@param notifyUrl string|nil
---@param checkSignature boolean
---@param debug boolean
function ThirdPayRoot.SetWxPayConfig(callback, appId, merchantId, privateKey, publicKey, notifyUrl, checkSignature, debug) end

---The body runs on the main thread, from the next frame on, and must sleep to let frames pass.
---@class Thread
---@field IsAlive boolean
---@field IsBackground boolean
---@field Name string
---@field Priority ThreadPriority
Thread = {}

---Only inside a thread body or a routine. Lasts until the next frame at least.
---@param milliseconds integer
function Thread.Sleep(milliseconds) end

---@param argument? any
function Thread:Start(argument) end

---@enum ThreadPriority
ThreadPriority = {
    Lowest = 0,
    BelowNormal = 1,
    Normal = 2,
    AboveNormal = 3,
    Highest = 4,
}

---@class ThreadUtil
ThreadUtil = {}

---@param name string
---@param start table|function
---@param priority? ThreadPriority
---@return Thread
function ThreadUtil.New(name, start, priority) end

---@param name string
---@param start table|function
---@param priority? ThreadPriority
---@return Thread
function ThreadUtil.NewBg(name, start, priority) end

---@class TickMgr
---@field Now integer Milliseconds since 1970-01-01 UTC.
---@field NowInSecs integer
TickMgr = {}

---@class Time
---@field DeltaTime number
---@field FrameCount integer
---@field GameTime number
---@field RealTime number
---@field SmoothDeltaTime number
---@field TimeScale number
---@field UnscaledDeltaTime number
---@field UnscaledTime number
Time = {}

---@class TimeButton: Component
---@field IsWaiting boolean
---@field TimeText any
TimeButton = {}

---@param disableOnIdle boolean
---@param caption string
---@param format integer
function TimeButton:SetInfo(disableOnIdle, caption, format) end

---@param seconds integer
function TimeButton:SetWaiting(seconds) end

---@param endTime integer
function TimeButton:SetWaitingByServerTime(endTime) end

---@class TimeMgr
---@field I TimeMgr
TimeMgr = {}

---@return integer
function TimeMgr:GetMicroSecond() end

---@return integer
function TimeMgr:GetTime() end

function TimeMgr:Init() end

---The server time is in milliseconds, the others in seconds.
---@param serverTime integer
function TimeMgr:SetServerTimeInfo(serverTime) end

---The server time is in milliseconds, the others in seconds.
---@param serverTime integer
---@param zoneOffset integer
---@param timeScale integer
---@param startTimeOfSetScale integer
---@param shift integer
function TimeMgr:SetServerTimeInfo(serverTime, zoneOffset, timeScale, startTimeOfSetScale, shift) end

---@class TimeProfiler
TimeProfiler = {}

---@param name string
function TimeProfiler.BeginProfile(name) end

---@param name string
function TimeProfiler.EndProfile(name) end

---@return boolean
function TimeProfiler.IsActive() end

---@param fileName string
---@return string
function TimeProfiler.LogProfileResult(fileName) end

---@return string
function TimeProfiler.LogToConsole() end

---@param active boolean
function TimeProfiler.SetActiveFlag(active) end

---@class TimerMgr
---@field I TimerMgr
---@field INVALID_TIMER integer
TimerMgr = {}

---@param id integer
function TimerMgr:DeleteTimer(id) end

function TimerMgr:DeleteTimers() end

---@return integer
function TimerMgr:GetExistedTimerCount() end

---Milliseconds, despite the name.
---@return integer
function TimerMgr:GetMicroSecond() end

---@param id integer
---@return boolean
function TimerMgr:GetTimer(id) end

---@return string
function TimerMgr:OutputAllTimer() end

---Calls onTimer(state) once, after that many milliseconds. Timers fire in the game stage only.
---@param name string|nil
---@param delay integer
---@param onTimer (fun(arg1: any))|nil
---@param state? any
---@return integer
function TimerMgr:SetTimer(name, delay, onTimer, state) end

---@class Toggle: Selectable
---@field checkmark any
---@field group any
---@field isOn boolean
---@field onValueChanged Event
Toggle = {}

---@param arg1 string
function Toggle:SetToggleText(arg1) end

---@class ToggleGroup: Component
---@field activeToggle Toggle
---@field allowSwitchOff boolean
ToggleGroup = {}

---@class TraceLayoutGroup: Component
TraceLayoutGroup = {}

---@class Transform: Component
---@field ChildCount integer
---@field EulerAngles Vector3
---@field Forward Vector3
---@field LocalEulerAngles Vector3
---@field LocalPosition Vector3
---@field LocalRotation Quaternion
---@field LocalScale Vector3
---@field Parent Transform
---@field Position Vector3
---@field Right Vector3
---@field Rotation Quaternion
---@field Up Vector3
---@field WorldScale Vector3
---@field localEulerAngles Vector3
---@field localPosition Vector3
---@field localScale Vector3
Transform = {}

---@param from Font|nil
---@param to Font|nil
function Transform:ChangeFontText(from, to) end

---@param index integer
---@return Transform
function Transform:Child(index) end

function Transform:DestoryChildren() end

---@param toMaxScale number
---@param toMaxTime number
---@param toCommonTime number
---@return Sequence
function Transform:DoAppear(toMaxScale, toMaxTime, toCommonTime) end

---@param toMaxScale number
---@param toMaxTime number
---@param toCommonTime number
---@return Sequence
function Transform:DoAppearEx(toMaxScale, toMaxTime, toCommonTime) end

---@param from Vector3
---@param to Vector3
---@param duration number
function Transform:DoShape(from, to, duration) end

---@return Vector3
function Transform:GetCenterPosition() end

---@param point Vector3
---@return Vector3
function Transform:InverseTransformPoint(point) end

---@param target Vector3
---@param up? Vector3
function Transform:LookAt(target, up) end

function Transform:RemoveAllChild() end

---@param tag string
function Transform:RemoveAllChild(tag) end

---@param degrees Vector3
---@param space? Space
function Transform:Rotate(degrees, space) end

function Transform:SetImageBlack() end

function Transform:SetImageGray() end

function Transform:SetImageRaw() end

---@param arg1 number
function Transform:SetLocalPositionX(arg1) end

---@param arg1 number
function Transform:SetLocalPositionY(arg1) end

---@param arg1 number
function Transform:SetLocalPositionZ(arg1) end

---@param parent Transform|nil
---@param keep? Keep
function Transform:SetParent(parent, keep) end

---@param arg1 number
function Transform:SetPositionX(arg1) end

---@param arg1 number
function Transform:SetPositionY(arg1) end

---@param arg1 number
function Transform:SetPositionZ(arg1) end

---@param arg1 string
function Transform:SetTransformChildText(arg1) end

---@param point Vector3
---@return Vector3
function Transform:TransformPoint(point) end

---@param offset Vector3
---@param space? Space
function Transform:Translate(offset, space) end

---@enum Transition
Transition = {
    None = 0,
    ColorTint = 1,
    SpriteSwap = 2,
}

---@class TurntableDrawBehaviour: Component
---@field IsTurning boolean
---@field IsTurning2 boolean
---@field OnEndTurning (fun())|nil
---@field Speed number
---@field TargetAngle number
TurntableDrawBehaviour = {}

---@param angle number
---@param start number
---@param finish number
---@return boolean
function TurntableDrawBehaviour.IsBetween(angle, start, finish) end

function TurntableDrawBehaviour:EndTurning() end

---@return integer
function TurntableDrawBehaviour:GetClockwiseAngle() end

---@param targetAngle integer
---@param maxSpeed number
---@param minSpeed number
---@param speedUpTime number
---@param speedDownTime number
---@param keepTime number
function TurntableDrawBehaviour:StartTurn(targetAngle, maxSpeed, minSpeed, speedUpTime, speedDownTime, keepTime) end

---@param maxSpeed number
---@param minSpeed number
---@param speedUpTime number
---@param speedDownTime number
---@param keepTime number
function TurntableDrawBehaviour:StartTurn2(maxSpeed, minSpeed, speedUpTime, speedDownTime, keepTime) end

---@class Tween
---@field FOREVER integer
---@field IsActive boolean
Tween = {}

---@param withInnerCallbacks? boolean
function Tween:Complete(withInnerCallbacks) end

---@param complete? boolean
function Tween:Kill(complete) end

---@param callback (fun())|nil
---@return Tween
function Tween:OnComplete(callback) end

---@param callback (fun())|nil
---@return Tween
function Tween:OnKill(callback) end

---@param ease Ease
---@return Tween
function Tween:SetEase(ease) end

---@param passes integer
---@return Tween
function Tween:SetLoops(passes) end

---@param target Entity
---@return Tween
function Tween:SetTarget(target) end

---@class Tweens
Tweens = {}

---@param target Drawable
---@param to Color
---@param duration number
---@return Tween
function Tweens.ColorTo(target, to, duration) end

---@param duration number
---@return Tween
function Tweens.Delay(duration) end

---@param target Drawable
---@param alpha number
---@param duration number
---@return Tween
function Tweens.Fade(target, alpha, duration) end

---@param target CanvasGroup
---@param alpha number
---@param duration number
---@return Tween
function Tweens.Fade(target, alpha, duration) end

---@param target Image
---@param amount number
---@param duration number
---@return Tween
function Tweens.Fill(target, amount, duration) end

---@param setter (fun(arg1: number))|nil
---@param from number
---@param to number
---@param duration number
---@return Tween
function Tweens.Float(setter, from, to, duration) end

---@param target Entity
---@param complete? boolean
---@return integer
function Tweens.Kill(target, complete) end

---@param target Transform
---@param to Vector3
---@param duration number
---@return Tween
function Tweens.Move(target, to, duration) end

---@param target RectTransform
---@param to Vector2
---@param duration number
---@return Tween
function Tweens.MoveAnchored(target, to, duration) end

---@param target RectTransform
---@param axis integer
---@param to number
---@param duration number
---@return Tween
function Tweens.MoveAnchoredAxis(target, axis, to, duration) end

---@param target Transform
---@param to Vector3
---@param duration number
---@return Tween
function Tweens.MoveLocal(target, to, duration) end

---@param target Transform
---@param axis integer
---@param to number
---@param duration number
---@return Tween
function Tweens.MoveLocalAxis(target, axis, to, duration) end

---@param target Transform
---@param degrees Vector3
---@param duration number
---@return Tween
function Tweens.RotateBy(target, degrees, duration) end

---@param target Transform
---@param to Vector3
---@param duration number
---@return Tween
function Tweens.Scale(target, to, duration) end

---@param target Transform
---@param axis integer
---@param to number
---@param duration number
---@return Tween
function Tweens.ScaleAxis(target, axis, to, duration) end

---@class TypeUtil
TypeUtil = {}

---@param spaceName string
---@return List
function TypeUtil.GetNameSpaceTypes(spaceName) end

---@param typeName string|nil
---@return table|function
function TypeUtil.GetType(typeName) end

---@class UCSUtil
UCSUtil = {}

---@param arg1 integer
---@return string
function UCSUtil.Convert2ChineseWeekDesc(arg1) end

---@param arg1 integer
---@param arg2 string
---@return string
function UCSUtil.FormatCountdown(arg1, arg2) end

---@param arg1 integer
---@param arg2 boolean
---@param arg3 string
---@return string
function UCSUtil.FormatCountdown(arg1, arg2, arg3) end

---@param arg1 integer
---@param arg2 string
---@return string
function UCSUtil.GetFormatNumber(arg1, arg2) end

---@param arg1 integer
---@return string
function UCSUtil.GetFormatTime(arg1) end

---@param arg1 integer
---@return string
function UCSUtil.GetFormatTime2(arg1) end

---@param arg1 integer
---@param arg2 integer
---@param arg3 integer
---@return integer
function UCSUtil.GetInt64Value(arg1, arg2, arg3) end

---@param arg1 integer
---@return string
function UCSUtil.SingleNumToWord(arg1) end

---@class UIButton: UIPointerDown
---@field OnButtonPointerClick (fun())|nil
UIButton = {}

---@class UICustomButton: Component
---@field OnCustomButtonCallback (fun(arg1: integer, arg2: integer))|nil
---@field Data integer
---@field Type any
UICustomButton = {}

---@enum UICustomButton.CustomType
UICustomButton.CustomType = {
    Prop = 0,
}

---@class UIDropDown: Component
---@field IsRunOnAwake boolean
---@field delay integer
---@field offset integer
---@field source Vector3
UIDropDown = {}

---@param enable boolean
function UIDropDown.EnableDropDownOnAwake(enable) end

function UIDropDown:DropDown() end

---@class UIEvent
UIEvent = {}

---@param arg1 PointerEventData|nil
function UIEvent.PassBeginDrag(arg1) end

---@param arg1 PointerEventData|nil
function UIEvent.PassDrag(arg1) end

---@param arg1 PointerEventData|nil
function UIEvent.PassEndDrag(arg1) end

---@param arg1 PointerEventData|nil
function UIEvent.PassPointerClick(arg1) end

---@param arg1 PointerEventData|nil
function UIEvent.PassPointerDown(arg1) end

---@param arg1 PointerEventData|nil
function UIEvent.PassPointerUp(arg1) end

---@class UIFadeAlpha: Component
---@field IsRunOnAwake boolean
---@field duration number
---@field from number
---@field to number
UIFadeAlpha = {}

---@class UIFadeScale: Component
---@field IsRunOnAwake boolean
---@field duration number
---@field from number
---@field to number
UIFadeScale = {}

---@class UIGrowthEffect: Component
---@field delay number
---@field duration number
UIGrowthEffect = {}

---@param enable boolean
function UIGrowthEffect.EnableEffectOnAwake(enable) end

function UIGrowthEffect:DoGrowth() end

---@class UIPage: Component
---@field IsSelected boolean
---@field Label Text
---@field Pages any
---@field SelCount integer
---@field SelectedPage UIPage
---@field UseToggleTextColor boolean
---@field onValueChanged Event
UIPage = {}

function UIPage:RefreshLabel() end

function UIPage:SetDefault() end

---@param on boolean
function UIPage:SetIsOn(on) end

---@param arg1 string
function UIPage:SetPageText(arg1) end

---@class UIPages: Component
---@field SelectedPage UIPage
---@field pages List|nil
UIPages = {}

---@param page UIPage
function UIPages:SetDefaultPage(page) end

---@class UIPointerDown: Component
---@field IsScalerEnabled boolean
---@field OnButtonPointer (fun())|nil
---@field Scaler number
UIPointerDown = {}

---@class UIShinyOnAwake: Component
UIShinyOnAwake = {}

---@class UIText: TextCompanion
---@field BLACK string
---@field BLACKSTRING string
---@field BLUE string
---@field BLUESTRING string
---@field BROWN string
---@field BROWNNESS string
---@field BROWNNESSSTRING string
---@field BROWNSTRING string
---@field Black Color
---@field Blue Color
---@field Brown Color
---@field Brownness Color
---@field COFFEE string
---@field COFFEESTRING string
---@field CYAN string
---@field CYANSTRING string
---@field Coffee Color
---@field ColorToggleOff Color
---@field ColorToggleOn Color
---@field Cyan Color
---@field GRASSGREEN string
---@field GRASSGREENSTRING string
---@field GREEN string
---@field GREENSTRING string
---@field GrassGreen Color
---@field Green Color
---@field HOUSHANLAN string
---@field HeroOperBtn Color
---@field HouShanLan Color
---@field LIGHTBLACK string
---@field LIGHTBLACKSTRING string
---@field LIGHTGOLD string
---@field LIGHTGOLDSTRING string
---@field LightBlack Color
---@field LightGold Color
---@field MINTGREEN string
---@field MINTGREENSTRING string
---@field MintGreen Color
---@field NAVY string
---@field NAVYSTRING string
---@field Navy Color
---@field OLIVE string
---@field OLIVESTRING string
---@field ORANGE string
---@field ORANGESTRING string
---@field Olive Color
---@field Orange Color
---@field STONEBLUE string
---@field STONEBLUESTRING string
---@field StoneBlue Color
---@field TANGERINE string
---@field TANGERINESTRING string
---@field TAUPE string
---@field TAUPESTRING string
---@field TAWNY string
---@field TAWNYSTRING string
---@field Tangerine Color
---@field Taupe Color
---@field Tawny Color
---@field WHITE string
---@field WHITESTRING string
---@field White Color
---@field YELLOW string
---@field YELLOWSTRING string
---@field Yellow Color
---@field YellowName Color
---@field ToggleOn boolean
---@field color any
---@field toggleColor any
---@field toggleOn boolean
UIText = {}

function UIText:SyncColor() end

---@class USpriteAtlas: Component
---@field sprites any
USpriteAtlas = {}

---@param arg1 string
---@return Sprite
function USpriteAtlas:GetSprite(arg1) end

---@class USpriteDialogAtlas: USpriteAtlas
USpriteDialogAtlas = {}

---@class UUtils
UUtils = {}

---@param arg1 string
---@return any
function UUtils.Eval(arg1) end

---@class UboAssetIdentify: Component
UboAssetIdentify = {}

---Its markup is described in formats/rich-text.md.
---@class UboRichText: Graphic
---@field onLinkClick (fun(arg1: string))|nil
---@field Lines integer
---@field alignment any
---@field customWidthToNewLine number
---@field enableRichText boolean
---@field font any
---@field fontSize integer
---@field horizontalOverflow any
---@field isAutoAdaptiveWidthHeight boolean
---@field isCustomWidthToNewLine boolean
---@field isNeedOutLine boolean
---@field lineHeght number
---@field lineSpacing number
---@field maxChars integer
---@field offCharX number
---@field outLineColor Color
---@field preferredHeight number
---@field preferredWidth number
---@field text string
---@field verticalOverflow any
UboRichText = {}

---@param arg1 string|nil
function UboRichText:SetLocalValue(arg1) end

---@param arg1 string|nil
function UboRichText:SetValue(arg1) end

---@class Utils2
Utils2 = {}

---@param db Dbase
---@param key string
---@param bits integer
---@param index integer
---@param value integer
function Utils2.AddFragmentValue(db, key, bits, index, value) end

---@param db Dbase
---@param key string
---@param bits integer
---@param index integer
---@param value integer
function Utils2.AddFragmentValue32(db, key, bits, index, value) end

---@param target Dbase
---@param added Dbase|nil
function Utils2.AddInt64Dbase(target, added) end

---@param target Dbase
---@param added Dbase|nil
function Utils2.AddIntDbase(target, added) end

---@param target List
---@param source List
---@param start integer
---@param last integer
function Utils2.AddRange(target, source, start, last) end

---@param arg1 Dbase
---@return integer
function Utils2.CalcDbaseValue(arg1) end

---@param arg1 Dbase|nil
---@return IntDict
function Utils2.ConvertDbaseToIntDictionary(arg1) end

---@param arg1 IntDict|nil
---@return Dbase
function Utils2.ConvertIntDictionaryToDbase(arg1) end

---@param arg1 string
---@return integer
function Utils2.ConvertTo10(arg1) end

---@param arg1 IntGrid
---@return List
function Utils2.ConvertTwoDimArray(arg1) end

---Also gives `total`, `value` and `output`.
---@param limit integer
---@param step integer
---@param unit integer
---@param total integer
---@param value integer
---@param output integer
---@return boolean, integer, integer, integer
function Utils2.FillStepValue(limit, step, unit, total, value, output) end

---@param db Dbase
---@param key string
---@param bits integer
---@param index integer
---@return integer
function Utils2.GetFragmentValue(db, key, bits, index) end

---@param db Dbase
---@param key string
---@param bits integer
---@param index integer
---@return integer
function Utils2.GetFragmentValue32(db, key, bits, index) end

---@param basic integer
---@param percent integer
---@param ratio integer
---@return integer
function Utils2.GetInt64Value(basic, percent, ratio) end

---@param basic integer
---@param percent integer
---@param ratio integer
---@return integer
function Utils2.GetIntValue(basic, percent, ratio) end

---@param basic integer
---@param percent integer
---@param ratio integer
---@return integer
function Utils2.GetLongValue(basic, percent, ratio) end

---@param lastTime integer
---@param now integer
---@param period integer
---@param datas (Utils2.SpeedUpData|nil)[]|List
---@return Utils2.SpeedUpData
function Utils2.GetSpeedUpValue(lastTime, now, period, datas) end

---@param arg1 string
---@return boolean
function Utils2.IsValidNumber(arg1) end

---Gives the new value and `applied`.
---@param applied integer
---@param initValue integer
---@param addValue integer
---@param max integer
---@param min integer
---@return integer, integer
function Utils2.LimitAdd(applied, initValue, addValue, max, min) end

---@param array (any)[]|List
---@param index integer
---@return any
function Utils2.SafeGetIndex(array, index) end

---@param db Dbase
---@param key string
---@param bits integer
---@param index integer
---@param value integer
function Utils2.SetFragmentValue(db, key, bits, index, value) end

---@param db Dbase
---@param key string
---@param bits integer
---@param index integer
---@param value integer
function Utils2.SetFragmentValue32(db, key, bits, index, value) end

---@param db Dbase
---@param key string
---@param bits integer
---@param index integer
---@param value integer
function Utils2.SubFragmentValue(db, key, bits, index, value) end

---@param db Dbase
---@param key string
---@param bits integer
---@param index integer
---@param value integer
function Utils2.SubFragmentValue32(db, key, bits, index, value) end

---@class Utils2.SpeedUpData
---@field speed integer
---@field toTime integer
---@field type string|nil
Utils2.SpeedUpData = {}

---@param type string|nil
---@param toTime integer
---@param speed integer
---@return Utils2.SpeedUpData
function Utils2.SpeedUpData.new(type, toTime, speed) end

---@class Vector2
---@field Length number
---@field Normalized Vector2
---@field x number
---@field y number
---@operator add(Vector2): Vector2
---@operator div(number): Vector2
---@operator mul(Vector2): Vector2
---@operator mul(number): Vector2
---@operator sub(Vector2): Vector2
---@operator unm: Vector2
Vector2 = {}

---@param x? number
---@param y? number
---@return Vector2
function Vector2.new(x, y) end

---@param a Vector2
---@param b Vector2
---@return number
function Vector2.Distance(a, b) end

---@param a Vector2
---@param b Vector2
---@return number
function Vector2.Dot(a, b) end

---@param from Vector2
---@param to Vector2
---@param t number
---@return Vector2
function Vector2.Lerp(from, to, t) end

---@class Vector3
---@field Length number
---@field Normalized Vector3
---@field x number
---@field y number
---@field z number
---@operator add(Vector3): Vector3
---@operator div(number): Vector3
---@operator mul(Vector3): Vector3
---@operator mul(number): Vector3
---@operator sub(Vector3): Vector3
---@operator unm: Vector3
Vector3 = {}

---@param x? number
---@param y? number
---@param z? number
---@return Vector3
function Vector3.new(x, y, z) end

---@param a Vector3
---@param b Vector3
---@return Vector3
function Vector3.Cross(a, b) end

---@param a Vector3
---@param b Vector3
---@return number
function Vector3.Distance(a, b) end

---@param a Vector3
---@param b Vector3
---@return number
function Vector3.Dot(a, b) end

---@param from Vector3
---@param to Vector3
---@param t number
---@return Vector3
function Vector3.Lerp(from, to, t) end

---@class VerticalLayoutGroup: LinearLayoutGroup
VerticalLayoutGroup = {}

---@class VerticalText: Component
---@field Type any
VerticalText = {}

---@enum VerticalText.VerticalType
VerticalText.VerticalType = {
    None = 0,
    LeftToRight = 1,
    RightToLeft = 2,
}

---@class VideoPlayer: Component
---@field url string
VideoPlayer = {}

function VideoPlayer:Play() end

---@class VideoPlayerBinder
VideoPlayerBinder = {}

---@param arg1 VideoPlayer
---@param arg2 (fun(arg1: VideoPlayer, arg2: number))|nil
function VideoPlayerBinder.AddVideoPlayerEventOfClockResyncOccurred(arg1, arg2) end

---@param arg1 VideoPlayer
---@param arg2 (fun(arg1: VideoPlayer, arg2: string))|nil
function VideoPlayerBinder.AddVideoPlayerEventOfErrorReceived(arg1, arg2) end

---@param arg1 VideoPlayer
---@param arg2 (fun(arg1: VideoPlayer))|nil
function VideoPlayerBinder.AddVideoPlayerEventOfFrameDropped(arg1, arg2) end

---@param arg1 VideoPlayer
---@param arg2 (fun(arg1: VideoPlayer, arg2: integer))|nil
function VideoPlayerBinder.AddVideoPlayerEventOfFrameReady(arg1, arg2) end

---@param arg1 VideoPlayer
---@param arg2 (fun(arg1: VideoPlayer))|nil
function VideoPlayerBinder.AddVideoPlayerEventOfLoopPointReached(arg1, arg2) end

---@param arg1 VideoPlayer
---@param arg2 (fun(arg1: VideoPlayer))|nil
function VideoPlayerBinder.AddVideoPlayerEventOfPrepareCompleted(arg1, arg2) end

---@param arg1 VideoPlayer
---@param arg2 (fun(arg1: VideoPlayer))|nil
function VideoPlayerBinder.AddVideoPlayerEventOfSeekCompleted(arg1, arg2) end

---@param arg1 VideoPlayer
---@param arg2 (fun(arg1: VideoPlayer))|nil
function VideoPlayerBinder.AddVideoPlayerEventOfStarted(arg1, arg2) end

---@param path string
---@param bgColor Color
---@param controlMode integer
---@param scalingMode integer
---@return boolean
function VideoPlayerBinder.PlayFullScreenMovie(path, bgColor, controlMode, scalingMode) end

---@param arg1 VideoPlayer
---@param arg2 (fun(arg1: VideoPlayer, arg2: number))|nil
function VideoPlayerBinder.RemoveVideoPlayerEventOfClockResyncOccurred(arg1, arg2) end

---@param arg1 VideoPlayer
---@param arg2 (fun(arg1: VideoPlayer, arg2: string))|nil
function VideoPlayerBinder.RemoveVideoPlayerEventOfErrorReceived(arg1, arg2) end

---@param arg1 VideoPlayer
---@param arg2 (fun(arg1: VideoPlayer))|nil
function VideoPlayerBinder.RemoveVideoPlayerEventOfFrameDropped(arg1, arg2) end

---@param arg1 VideoPlayer
---@param arg2 (fun(arg1: VideoPlayer, arg2: integer))|nil
function VideoPlayerBinder.RemoveVideoPlayerEventOfFrameReady(arg1, arg2) end

---@param arg1 VideoPlayer
---@param arg2 (fun(arg1: VideoPlayer))|nil
function VideoPlayerBinder.RemoveVideoPlayerEventOfLoopPointReached(arg1, arg2) end

---@param arg1 VideoPlayer
---@param arg2 (fun(arg1: VideoPlayer))|nil
function VideoPlayerBinder.RemoveVideoPlayerEventOfPrepareCompleted(arg1, arg2) end

---@param arg1 VideoPlayer
---@param arg2 (fun(arg1: VideoPlayer))|nil
function VideoPlayerBinder.RemoveVideoPlayerEventOfSeekCompleted(arg1, arg2) end

---@param arg1 VideoPlayer
---@param arg2 (fun(arg1: VideoPlayer))|nil
function VideoPlayerBinder.RemoveVideoPlayerEventOfStarted(arg1, arg2) end

---@class VirtualScreen: Component
---@field I VirtualScreen
---@field L any
---@field MaxHeight integer
---@field MaxWidth integer
---@field R any
---@field U any
VirtualScreen = {}

---@return Vector2
function VirtualScreen:GetVirtualScreenSize() end

---@param size Vector2
---@return Vector2
function VirtualScreen:NormalizeRectSize(size) end

function VirtualScreen:Refresh() end

---@param rect RectTransform
function VirtualScreen:ShowInVirtualScreen(rect) end

---@class VolumeFade: Component
---@field audioSource any
VolumeFade = {}

---@param targetVolume number
---@param time number
---@param onFinish? (fun())|nil
function VolumeFade:FadeOut(targetVolume, time, onFinish) end

---@class Vorlo
---@field OnDebugLine Event
---@field cameraFade SceneObject
---@field delay number
---@field easeType Vorlo.EaseType
---@field enabled boolean
---@field id integer
---@field isPaused boolean
---@field isRunning boolean
---@field loopType Vorlo.LoopType
---@field method string
---@field name string|nil
---@field owner SceneObject
---@field percentage number
---@field time number
---@field type string
Vorlo = {}

---@param target SceneObject|nil
---@param args Vorlo.VorloDictionary
function Vorlo.AudioFrom(target, args) end

---@param target SceneObject|nil
---@param volume number
---@param pitch number
---@param time number
function Vorlo.AudioFrom(target, volume, pitch, time) end

---@param target SceneObject|nil
---@param args Vorlo.VorloDictionary
function Vorlo.AudioTo(target, args) end

---@param target SceneObject|nil
---@param volume number
---@param pitch number
---@param time number
function Vorlo.AudioTo(target, volume, pitch, time) end

---@param target SceneObject|nil
---@param args Vorlo.VorloDictionary
function Vorlo.AudioUpdate(target, args) end

---@param target SceneObject|nil
---@param volume number
---@param pitch number
---@param time number
function Vorlo.AudioUpdate(target, volume, pitch, time) end

---@param target SceneObject|nil
---@param args Vorlo.VorloDictionary
function Vorlo.CallBackLater(target, args) end

---@param depth integer
function Vorlo.CameraFadeDepth(depth) end

function Vorlo.CameraFadeDestroy() end

---@param args Vorlo.VorloDictionary
function Vorlo.CameraFadeFrom(args) end

---@param amount number
---@param time number
function Vorlo.CameraFadeFrom(amount, time) end

---@param args Vorlo.VorloDictionary
function Vorlo.CameraFadeTo(args) end

---@param amount number
---@param time number
function Vorlo.CameraFadeTo(amount, time) end

---@param color Color
---@return Texture
function Vorlo.CameraTexture(color) end

---@param args Vorlo.VorloDictionary
---@return Vorlo.VorloDictionary
function Vorlo.CleanArgs(args) end

---@param target SceneObject|nil
---@param args Vorlo.VorloDictionary
function Vorlo.ColorFrom(target, args) end

---@param target SceneObject|nil
---@param color Color
---@param time number
function Vorlo.ColorFrom(target, color, time) end

---@param target SceneObject|nil
---@param args Vorlo.VorloDictionary
function Vorlo.ColorTo(target, args) end

---@param target SceneObject|nil
---@param color Color
---@param time number
function Vorlo.ColorTo(target, color, time) end

---@param target SceneObject|nil
---@param args Vorlo.VorloDictionary
function Vorlo.ColorUpdate(target, args) end

---@param target SceneObject|nil
---@param color Color
---@param time number
function Vorlo.ColorUpdate(target, color, time) end

---@param type? string
---@return integer
function Vorlo.Count(type) end

---@param target SceneObject|nil
---@param type? string
---@return integer
function Vorlo.Count(target, type) end

---@param points (Vector3)[]|List
---@param color? Color
function Vorlo.DrawLine(points, color) end

---@param transforms (Transform|nil)[]|List
---@param color? Color
function Vorlo.DrawLine(transforms, color) end

---@param points (Vector3)[]|List
---@param color? Color
function Vorlo.DrawLineGizmos(points, color) end

---@param transforms (Transform|nil)[]|List
---@param color? Color
function Vorlo.DrawLineGizmos(transforms, color) end

---@param points (Vector3)[]|List
---@param color? Color
function Vorlo.DrawLineHandles(points, color) end

---@param transforms (Transform|nil)[]|List
---@param color? Color
function Vorlo.DrawLineHandles(transforms, color) end

---@param points (Vector3)[]|List
---@param color? Color
function Vorlo.DrawPath(points, color) end

---@param transforms (Transform|nil)[]|List
---@param color? Color
function Vorlo.DrawPath(transforms, color) end

---@param points (Vector3)[]|List
---@param color? Color
function Vorlo.DrawPathGizmos(points, color) end

---@param transforms (Transform|nil)[]|List
---@param color? Color
function Vorlo.DrawPathGizmos(transforms, color) end

---@param points (Vector3)[]|List
---@param color? Color
function Vorlo.DrawPathHandles(points, color) end

---@param transforms (Transform|nil)[]|List
---@param color? Color
function Vorlo.DrawPathHandles(transforms, color) end

---@param target SceneObject|nil
---@param args Vorlo.VorloDictionary
function Vorlo.FadeFrom(target, args) end

---@param target SceneObject|nil
---@param alpha number
---@param time number
function Vorlo.FadeFrom(target, alpha, time) end

---@param target SceneObject|nil
---@param args Vorlo.VorloDictionary
function Vorlo.FadeTo(target, args) end

---@param target SceneObject|nil
---@param alpha number
---@param time number
function Vorlo.FadeTo(target, alpha, time) end

---@param target SceneObject|nil
---@param args Vorlo.VorloDictionary
function Vorlo.FadeUpdate(target, args) end

---@param target SceneObject|nil
---@param alpha number
---@param time number
function Vorlo.FadeUpdate(target, alpha, time) end

---@param current number
---@param target number
---@param speed number
---@return number
function Vorlo.FloatUpdate(current, target, speed) end

---@return integer
function Vorlo.GenerateID() end

---@param ... any
---@return Vorlo.VorloDictionary
function Vorlo.Hash(...) end

---@param target SceneObject|nil
function Vorlo.Init(target) end

---The arguments name their "type" and "method".
---@param target SceneObject|nil
---@param args Vorlo.VorloDictionary
function Vorlo.Launch(target, args) end

---@param target SceneObject|nil
---@param args Vorlo.VorloDictionary
function Vorlo.LookFrom(target, args) end

---@param target SceneObject|nil
---@param looktarget Vector3
---@param time number
function Vorlo.LookFrom(target, looktarget, time) end

---@param target SceneObject|nil
---@param args Vorlo.VorloDictionary
function Vorlo.LookTo(target, args) end

---@param target SceneObject|nil
---@param looktarget Vector3
---@param time number
function Vorlo.LookTo(target, looktarget, time) end

---@param target SceneObject|nil
---@param args Vorlo.VorloDictionary
function Vorlo.LookUpdate(target, args) end

---@param target SceneObject|nil
---@param looktarget Vector3
---@param time number
function Vorlo.LookUpdate(target, looktarget, time) end

---@param target SceneObject|nil
---@param args Vorlo.VorloDictionary
function Vorlo.MoveAdd(target, args) end

---@param target SceneObject|nil
---@param amount Vector3
---@param time number
function Vorlo.MoveAdd(target, amount, time) end

---@param target SceneObject|nil
---@param args Vorlo.VorloDictionary
function Vorlo.MoveBy(target, args) end

---@param target SceneObject|nil
---@param amount Vector3
---@param time number
function Vorlo.MoveBy(target, amount, time) end

---@param target SceneObject|nil
---@param args Vorlo.VorloDictionary
function Vorlo.MoveFrom(target, args) end

---@param target SceneObject|nil
---@param position Vector3
---@param time number
function Vorlo.MoveFrom(target, position, time) end

---@param target SceneObject|nil
---@param args Vorlo.VorloDictionary
function Vorlo.MoveTo(target, args) end

---@param target SceneObject|nil
---@param position Vector3
---@param time number
function Vorlo.MoveTo(target, position, time) end

---@param target SceneObject|nil
---@param args Vorlo.VorloDictionary
---@return Vorlo
function Vorlo.MoveToByAni(target, args) end

---@param target SceneObject|nil
---@param args Vorlo.VorloDictionary
function Vorlo.MoveUpdate(target, args) end

---@param target SceneObject|nil
---@param position Vector3
---@param time number
function Vorlo.MoveUpdate(target, position, time) end

---@param points (Vector3)[]|List
---@return number
function Vorlo.PathLength(points) end

---@param transforms (Transform|nil)[]|List
---@return number
function Vorlo.PathLength(transforms) end

---@param type? string
function Vorlo.Pause(type) end

---@param target SceneObject|nil
---@param type? string
---@param includechildren? boolean
function Vorlo.Pause(target, type, includechildren) end

---@param target SceneObject|nil
---@param includechildren boolean
function Vorlo.Pause(target, includechildren) end

---@param points (Vector3)[]|List
---@param percent number
---@return Vector3
function Vorlo.PointOnPath(points, percent) end

---@param transforms (Transform|nil)[]|List
---@param percent number
---@return Vector3
function Vorlo.PointOnPath(transforms, percent) end

---@param target SceneObject|nil
---@param args Vorlo.VorloDictionary
function Vorlo.PunchPosition(target, args) end

---@param target SceneObject|nil
---@param amount Vector3
---@param time number
function Vorlo.PunchPosition(target, amount, time) end

---@param target SceneObject|nil
---@param args Vorlo.VorloDictionary
function Vorlo.PunchRotation(target, args) end

---@param target SceneObject|nil
---@param amount Vector3
---@param time number
function Vorlo.PunchRotation(target, amount, time) end

---@param target SceneObject|nil
---@param args Vorlo.VorloDictionary
function Vorlo.PunchScale(target, args) end

---@param target SceneObject|nil
---@param amount Vector3
---@param time number
function Vorlo.PunchScale(target, amount, time) end

---@param target SceneObject
---@param points (Vector3)[]|List
---@param percent number
function Vorlo.PutOnPath(target, points, percent) end

---@param target SceneObject
---@param transforms (Transform|nil)[]|List
---@param percent number
function Vorlo.PutOnPath(target, transforms, percent) end

---@param target Transform
---@param points (Vector3)[]|List
---@param percent number
function Vorlo.PutOnPath(target, points, percent) end

---@param target Transform
---@param transforms (Transform|nil)[]|List
---@param percent number
function Vorlo.PutOnPath(target, transforms, percent) end

---@param current Rect
---@param target Rect
---@param speed number
---@return Rect
function Vorlo.RectUpdate(current, target, speed) end

---@param type? string
function Vorlo.Resume(type) end

---@param target SceneObject|nil
---@param type? string
---@param includechildren? boolean
function Vorlo.Resume(target, type, includechildren) end

---@param target SceneObject|nil
---@param includechildren boolean
function Vorlo.Resume(target, includechildren) end

---@param target SceneObject|nil
---@param args Vorlo.VorloDictionary
function Vorlo.RotateAdd(target, args) end

---@param target SceneObject|nil
---@param amount Vector3
---@param time number
function Vorlo.RotateAdd(target, amount, time) end

---@param target SceneObject|nil
---@param args Vorlo.VorloDictionary
function Vorlo.RotateBy(target, args) end

---@param target SceneObject|nil
---@param amount Vector3
---@param time number
function Vorlo.RotateBy(target, amount, time) end

---@param target SceneObject|nil
---@param args Vorlo.VorloDictionary
function Vorlo.RotateFrom(target, args) end

---@param target SceneObject|nil
---@param rotation Vector3
---@param time number
function Vorlo.RotateFrom(target, rotation, time) end

---@param target SceneObject|nil
---@param args Vorlo.VorloDictionary
function Vorlo.RotateTo(target, args) end

---@param target SceneObject|nil
---@param rotation Vector3
---@param time number
function Vorlo.RotateTo(target, rotation, time) end

---@param target SceneObject|nil
---@param args Vorlo.VorloDictionary
function Vorlo.RotateUpdate(target, args) end

---@param target SceneObject|nil
---@param rotation Vector3
---@param time number
function Vorlo.RotateUpdate(target, rotation, time) end

---@param target SceneObject|nil
---@param args Vorlo.VorloDictionary
function Vorlo.ScaleAdd(target, args) end

---@param target SceneObject|nil
---@param amount Vector3
---@param time number
function Vorlo.ScaleAdd(target, amount, time) end

---@param target SceneObject|nil
---@param args Vorlo.VorloDictionary
function Vorlo.ScaleBy(target, args) end

---@param target SceneObject|nil
---@param amount Vector3
---@param time number
function Vorlo.ScaleBy(target, amount, time) end

---@param target SceneObject|nil
---@param args Vorlo.VorloDictionary
function Vorlo.ScaleFrom(target, args) end

---@param target SceneObject|nil
---@param scale Vector3
---@param time number
function Vorlo.ScaleFrom(target, scale, time) end

---@param target SceneObject|nil
---@param args Vorlo.VorloDictionary
function Vorlo.ScaleTo(target, args) end

---@param target SceneObject|nil
---@param scale Vector3
---@param time number
function Vorlo.ScaleTo(target, scale, time) end

---@param target SceneObject|nil
---@param args Vorlo.VorloDictionary
function Vorlo.ScaleUpdate(target, args) end

---@param target SceneObject|nil
---@param scale Vector3
---@param time number
function Vorlo.ScaleUpdate(target, scale, time) end

---@param target SceneObject|nil
---@param args Vorlo.VorloDictionary
function Vorlo.ShakePosition(target, args) end

---@param target SceneObject|nil
---@param args Vorlo.VorloDictionary
---@return Vorlo
function Vorlo.ShakePositionByAni(target, args) end

---@param target SceneObject|nil
---@param args Vorlo.VorloDictionary
function Vorlo.ShakeRotation(target, args) end

---@param target SceneObject|nil
---@param amount Vector3
---@param time number
function Vorlo.ShakeRotation(target, amount, time) end

---@param target SceneObject|nil
---@param args Vorlo.VorloDictionary
function Vorlo.ShakeScale(target, args) end

---@param target SceneObject|nil
---@param amount Vector3
---@param time number
function Vorlo.ShakeScale(target, amount, time) end

---@param target SceneObject|nil
---@param args Vorlo.VorloDictionary
function Vorlo.Stab(target, args) end

---@param target SceneObject|nil
---@param audioclip AudioClip|nil
---@param delay number
function Vorlo.Stab(target, audioclip, delay) end

---@param type? string
function Vorlo.Stop(type) end

---@param target SceneObject|nil
---@param type? string
---@param includechildren? boolean
function Vorlo.Stop(target, type, includechildren) end

---@param target SceneObject|nil
---@param includechildren boolean
function Vorlo.Stop(target, includechildren) end

---Without a name, the tweens that have none.
---@param name string|nil
function Vorlo.StopByName(name) end

---Without a name, the tweens that have none.
---@param target SceneObject|nil
---@param name string|nil
---@param includechildren? boolean
function Vorlo.StopByName(target, name, includechildren) end

---Every registered tween, newest first.
---@return List
function Vorlo.Tweens() end

---@param target SceneObject|nil
---@param args Vorlo.VorloDictionary
function Vorlo.ValueTo(target, args) end

---@param target SceneObject|nil
---@param args Vorlo.VorloDictionary
---@return Vorlo
function Vorlo.ValueToByAni(target, args) end

---@param current Vector2
---@param target Vector2
---@param speed number
---@return Vector2
function Vorlo.Vector2Update(current, target, speed) end

---@param current Vector3
---@param target Vector3
---@param speed number
---@return Vector3
function Vorlo.Vector3Update(current, target, speed) end

---@param from number
---@param to number
---@param value number
---@return number
function Vorlo.clerp(from, to, value) end

---@param from number
---@param to number
---@param value number
---@return number
function Vorlo.easeInBack(from, to, value) end

---@param from number
---@param to number
---@param value number
---@return number
function Vorlo.easeInBounce(from, to, value) end

---@param from number
---@param to number
---@param value number
---@return number
function Vorlo.easeInCirc(from, to, value) end

---@param from number
---@param to number
---@param value number
---@return number
function Vorlo.easeInCubic(from, to, value) end

---@param from number
---@param to number
---@param value number
---@return number
function Vorlo.easeInElastic(from, to, value) end

---@param from number
---@param to number
---@param value number
---@return number
function Vorlo.easeInExpo(from, to, value) end

---@param from number
---@param to number
---@param value number
---@return number
function Vorlo.easeInOutBack(from, to, value) end

---@param from number
---@param to number
---@param value number
---@return number
function Vorlo.easeInOutBounce(from, to, value) end

---@param from number
---@param to number
---@param value number
---@return number
function Vorlo.easeInOutCirc(from, to, value) end

---@param from number
---@param to number
---@param value number
---@return number
function Vorlo.easeInOutCubic(from, to, value) end

---@param from number
---@param to number
---@param value number
---@return number
function Vorlo.easeInOutElastic(from, to, value) end

---@param from number
---@param to number
---@param value number
---@return number
function Vorlo.easeInOutExpo(from, to, value) end

---@param from number
---@param to number
---@param value number
---@return number
function Vorlo.easeInOutQuad(from, to, value) end

---@param from number
---@param to number
---@param value number
---@return number
function Vorlo.easeInOutQuart(from, to, value) end

---@param from number
---@param to number
---@param value number
---@return number
function Vorlo.easeInOutQuint(from, to, value) end

---@param from number
---@param to number
---@param value number
---@return number
function Vorlo.easeInOutSine(from, to, value) end

---@param from number
---@param to number
---@param value number
---@return number
function Vorlo.easeInQuad(from, to, value) end

---@param from number
---@param to number
---@param value number
---@return number
function Vorlo.easeInQuart(from, to, value) end

---@param from number
---@param to number
---@param value number
---@return number
function Vorlo.easeInQuint(from, to, value) end

---@param from number
---@param to number
---@param value number
---@return number
function Vorlo.easeInSine(from, to, value) end

---@param from number
---@param to number
---@param value number
---@return number
function Vorlo.easeOutBack(from, to, value) end

---@param from number
---@param to number
---@param value number
---@return number
function Vorlo.easeOutBounce(from, to, value) end

---@param from number
---@param to number
---@param value number
---@return number
function Vorlo.easeOutCirc(from, to, value) end

---@param from number
---@param to number
---@param value number
---@return number
function Vorlo.easeOutCubic(from, to, value) end

---@param from number
---@param to number
---@param value number
---@return number
function Vorlo.easeOutElastic(from, to, value) end

---@param from number
---@param to number
---@param value number
---@return number
function Vorlo.easeOutExpo(from, to, value) end

---@param from number
---@param to number
---@param value number
---@return number
function Vorlo.easeOutQuad(from, to, value) end

---@param from number
---@param to number
---@param value number
---@return number
function Vorlo.easeOutQuart(from, to, value) end

---@param from number
---@param to number
---@param value number
---@return number
function Vorlo.easeOutQuint(from, to, value) end

---@param from number
---@param to number
---@param value number
---@return number
function Vorlo.easeOutSine(from, to, value) end

---@param from number
---@param to number
---@param value number
---@return number
function Vorlo.linear(from, to, value) end

---@param amplitude number
---@param value number
---@return number
function Vorlo.punch(amplitude, value) end

---@param from number
---@param to number
---@param value number
---@return number
function Vorlo.spring(from, to, value) end

function Vorlo:Dispose() end

function Vorlo:MakeSureComplete() end

---@param deltaTime number
function Vorlo:Tick(deltaTime) end

---@class Vorlo.Defaults
---@field color Color
---@field delay number
---@field easeType Vorlo.EaseType
---@field isLocal boolean
---@field lookAhead number
---@field namedColorValue Vorlo.NamedValueColor
---@field space Space
---@field time number
---@field up Vector3
---@field updateTime number
---@field updateTimePercentage number
---@field useRealTime boolean
Vorlo.Defaults = {}

---@enum Vorlo.EaseType
Vorlo.EaseType = {
    easeInQuad = 0,
    easeOutQuad = 1,
    easeInOutQuad = 2,
    easeInCubic = 3,
    easeOutCubic = 4,
    easeInOutCubic = 5,
    easeInQuart = 6,
    easeOutQuart = 7,
    easeInOutQuart = 8,
    easeInQuint = 9,
    easeOutQuint = 10,
    easeInOutQuint = 11,
    easeInSine = 12,
    easeOutSine = 13,
    easeInOutSine = 14,
    easeInExpo = 15,
    easeOutExpo = 16,
    easeInOutExpo = 17,
    easeInCirc = 18,
    easeOutCirc = 19,
    easeInOutCirc = 20,
    linear = 21,
    spring = 22,
    easeInBounce = 23,
    easeOutBounce = 24,
    easeInOutBounce = 25,
    easeInBack = 26,
    easeOutBack = 27,
    easeInOutBack = 28,
    easeInElastic = 29,
    easeOutElastic = 30,
    easeInOutElastic = 31,
    punch = 32,
}

---@enum Vorlo.LoopType
Vorlo.LoopType = {
    none = 0,
    loop = 1,
    pingPong = 2,
}

---@enum Vorlo.NamedValueColor
Vorlo.NamedValueColor = {
    _Color = 0,
    _SpecColor = 1,
    _Emission = 2,
    _ReflectColor = 3,
}

---A plain table serves wherever one of these is taken.
---@class Vorlo.VorloDictionary
---@field Count integer
---@field [string] any
Vorlo.VorloDictionary = {}

---@return Vorlo.VorloDictionary
function Vorlo.VorloDictionary.new() end

---@param capacity integer
---@return Vorlo.VorloDictionary
function Vorlo.VorloDictionary.new(capacity) end

---@param other Vorlo.VorloDictionary
---@return Vorlo.VorloDictionary
function Vorlo.VorloDictionary.new(other) end

---@param key string
---@param value any
function Vorlo.VorloDictionary:Add(key, value) end

---@param key string
---@return boolean
function Vorlo.VorloDictionary:Contains(key) end

---@param key string
---@return boolean
function Vorlo.VorloDictionary:Remove(key) end

---@param key string
---@param value any
function Vorlo.VorloDictionary:Set(key, value) end

---@param key string
---@param callback (fun(arg1: any))|nil
function Vorlo.VorloDictionary:SetCb(key, callback) end

---@param type Vorlo.EaseType
function Vorlo.VorloDictionary:SetEaseType(type) end

---@param type Vorlo.LoopType
function Vorlo.VorloDictionary:SetLoopType(type) end

---@param name Vorlo.NamedValueColor
function Vorlo.VorloDictionary:SetNamedValueColor(name) end

---@param key string
---@param points (Vector3)[]|List
function Vorlo.VorloDictionary:SetVector3Array(key, points) end

---@class VorloPath: Component
---@field initialName string
---@field initialized boolean
---@field nodeCount integer
---@field nodes any
---@field pathColor Color
---@field pathName string
---@field pathVisible boolean
VorloPath = {}

---@param name string
---@return List|nil
function VorloPath.GetPath(name) end

---@param name string
---@return List|nil
function VorloPath.GetPathReversed(name) end

function VorloPath:DrawSelected() end

---@class VorloRoot: Component
VorloRoot = {}

---@param object SceneObject|nil
---@return List
function VorloRoot.GetVorlos(object) end

---@param object SceneObject|nil
---@return boolean
function VorloRoot.HasVorlos(object) end

---@class VorloUtils
VorloUtils = {}

---@param go SceneObject|nil
---@param time number
---@param callback (fun())|nil
function VorloUtils.CallBackLater(go, time, callback) end

---@param go SceneObject|nil
---@param time number
---@param callback (fun(arg1: any))|nil
---@param param any
function VorloUtils.CallBackLater(go, time, callback, param) end

---@param name string
---@param parent Transform|nil
---@return SceneObject
function VorloUtils.CreateEmpty(name, parent) end

---@param length integer
---@param parent Transform|nil
---@return List
function VorloUtils.CreatePath(length, parent) end

---@param path (Transform|nil)[]|List
function VorloUtils.DestroyPath(path) end

---@param callback (fun())|nil
function VorloUtils.EndCallBack(callback) end

---@param go SceneObject|nil
---@param ease Vorlo.EaseType
---@param time number
---@return VorloUtils.VorloScaleTo
function VorloUtils.Extend(go, ease, time) end

---@param group CanvasGroup
---@param time number
function VorloUtils.FadePanel(group, time) end

---@param go SceneObject|nil
---@return boolean
function VorloUtils.HasTween(go) end

---@param go SceneObject
---@param ease Vorlo.EaseType
---@param time number
---@return VorloUtils.VorloScaleTo
function VorloUtils.HorizontalExtend(go, ease, time) end

---@param go SceneObject|nil
---@param target SceneObject
---@param time number
---@return VorloUtils.VorloLookTo
function VorloUtils.Look(go, target, time) end

---@param go SceneObject|nil
---@param pos Vector3
---@param time number
---@return VorloUtils.VorloLookUpdate
function VorloUtils.LookUpdate(go, pos, time) end

---@param go SceneObject|nil
---@param point Vector3
---@param ease Vorlo.EaseType
---@param time number
---@return VorloUtils.VorloMoveTo
function VorloUtils.MoveTo(go, point, ease, time) end

---@param go SceneObject|nil
---@param path VorloPath
---@param ease Vorlo.EaseType
---@param time number
---@return VorloUtils.VorloMoveTo
function VorloUtils.MoveToPath(go, path, ease, time) end

---@param go SceneObject|nil
---@param points (Vector3)[]|List
---@param ease Vorlo.EaseType
---@param time number
---@return VorloUtils.VorloMoveTo
function VorloUtils.MoveToPath(go, points, ease, time) end

---@param go SceneObject|nil
---@param points (Vector3)[]|List
---@param ease Vorlo.EaseType
---@param speed number
---@return VorloUtils.VorloMoveTo
function VorloUtils.MoveToPathSpeed(go, points, ease, speed) end

---@param go SceneObject|nil
---@param point Vector3
---@param ease Vorlo.EaseType
---@param speed number
---@return VorloUtils.VorloMoveTo
function VorloUtils.MoveToSpeed(go, point, ease, speed) end

---@param go SceneObject|nil
function VorloUtils.PauseTween(go) end

---@param frame SceneObject
---@param alphaCallBack? (fun(arg1: number))|nil
---@param endCallBack? (fun())|nil
function VorloUtils.PopupBigFrame(frame, alphaCallBack, endCallBack) end

---@param frame SceneObject|nil
---@param endCallBack? (fun())|nil
function VorloUtils.PopupBigFrameEnd(frame, endCallBack) end

---@param frame SceneObject
---@param alphaCallBack? (fun(arg1: number))|nil
---@param endCallBack? (fun())|nil
function VorloUtils.PopupFrame(frame, alphaCallBack, endCallBack) end

---@param frame SceneObject|nil
---@param alphaCallBack? (fun(arg1: number))|nil
---@param endCallBack? (fun())|nil
function VorloUtils.PopupFrameEnd(frame, alphaCallBack, endCallBack) end

---@param frame SceneObject
---@param delay number
---@param alphaCallBack? (fun(arg1: number))|nil
---@param endCallBack? (fun())|nil
function VorloUtils.PopupLittleFrame(frame, delay, alphaCallBack, endCallBack) end

---@param frame SceneObject|nil
---@param alphaCallBack? (fun(arg1: number))|nil
---@param endCallBack? (fun())|nil
function VorloUtils.PopupLittleFrameEnd(frame, alphaCallBack, endCallBack) end

---@param frame SceneObject
---@param delay number
---@param endCallBack? (fun())|nil
function VorloUtils.PopupMushroom(frame, delay, endCallBack) end

---@param frame SceneObject|nil
---@param delay number
---@param endCallBack? (fun())|nil
function VorloUtils.PopupNum(frame, delay, endCallBack) end

---@param frame SceneObject|nil
---@param delay number
---@param endCallBack? (fun())|nil
function VorloUtils.PopupNum2(frame, delay, endCallBack) end

---@param frame SceneObject|nil
---@param delay number
---@param endCallBack? (fun())|nil
function VorloUtils.PopupNum3(frame, delay, endCallBack) end

---@param frame SceneObject
---@param delay number
---@param endCallBack? (fun())|nil
function VorloUtils.PopupNumFromZero(frame, delay, endCallBack) end

---@param frame SceneObject
---@param alphaCallBack? (fun(arg1: number))|nil
---@param endCallBack? (fun())|nil
function VorloUtils.PullDownFadeFrame(frame, alphaCallBack, endCallBack) end

---@param frame SceneObject
---@param alphaCallBack? (fun(arg1: number))|nil
---@param endCallBack? (fun())|nil
function VorloUtils.PullDownFadeFrameEnd(frame, alphaCallBack, endCallBack) end

---@param frame SceneObject
---@param alphaCallBack? (fun(arg1: number))|nil
---@param endCallBack? (fun())|nil
function VorloUtils.PullDownFrame(frame, alphaCallBack, endCallBack) end

---@param frame SceneObject
---@param alphaCallBack (fun(arg1: number))|nil
---@param endCallBack (fun())|nil
---@param isBack boolean
function VorloUtils.PullDownFrameEnd(frame, alphaCallBack, endCallBack, isBack) end

---@param frame SceneObject
---@param alphaCallBack? (fun(arg1: number))|nil
---@param endCallBack? (fun())|nil
function VorloUtils.PullRightFrame(frame, alphaCallBack, endCallBack) end

---@param frame SceneObject
---@param alphaCallBack? (fun(arg1: number))|nil
---@param endCallBack? (fun())|nil
function VorloUtils.PullRightFrameEnd(frame, alphaCallBack, endCallBack) end

---@param go SceneObject
function VorloUtils.ResetTransfrom(go) end

---@param go SceneObject|nil
function VorloUtils.ResumeTween(go) end

---@param go SceneObject|nil
---@param turns Vector3
---@param time number
---@return VorloUtils.VorloRotate
function VorloUtils.RotateBy(go, turns, time) end

---@param go SceneObject|nil
---@param turns number
---@param time number
---@return VorloUtils.VorloRotate
function VorloUtils.RotateByX(go, turns, time) end

---@param go SceneObject|nil
---@param turns number
---@param time number
---@return VorloUtils.VorloRotate
function VorloUtils.RotateByY(go, turns, time) end

---@param go SceneObject|nil
---@param turns number
---@param time number
---@return VorloUtils.VorloRotate
function VorloUtils.RotateByZ(go, turns, time) end

---@param go SceneObject|nil
---@param rotation Vector3
---@param time number
---@return VorloUtils.VorloRotate
function VorloUtils.RotateTo(go, rotation, time) end

---@param go SceneObject|nil
---@param rotations (Vector3)[]|List
---@param time number
---@return VorloUtils.VorloRotate
function VorloUtils.RotateToPath(go, rotations, time) end

---@param go SceneObject|nil
---@param rotations (Vector3)[]|List
---@param speed number
---@return VorloUtils.VorloRotate
function VorloUtils.RotateToPathSpeed(go, rotations, speed) end

---@param go SceneObject|nil
---@param scale Vector3
---@param ease Vorlo.EaseType
---@param time number
---@return VorloUtils.VorloScaleTo
function VorloUtils.ScaleTo(go, scale, ease, time) end

---@param go SceneObject|nil
---@param scalePath (Vector3)[]|List
---@param ease Vorlo.EaseType
---@param time number
---@return VorloUtils.VorloScaleTo
function VorloUtils.ScaleToPath(go, scalePath, ease, time) end

---A parent that is nil stands for the top of the scene; one that has been destroyed changes nothing.
---@param go SceneObject
---@param parent Transform|nil
function VorloUtils.SetParent(go, parent) end

---A parent that is nil stands for the top of the scene; one that has been destroyed changes nothing.
---@param go SceneObject
---@param parent SceneObject|nil
function VorloUtils.SetParent(go, parent) end

---@param frame SceneObject|nil
---@param delay number
---@param endCallBack? (fun())|nil
function VorloUtils.ShakeDanmakuItem(frame, delay, endCallBack) end

---@param frame SceneObject|nil
---@param delay number
---@param endCallBack? (fun())|nil
function VorloUtils.ShakeItem(frame, delay, endCallBack) end

---@param go SceneObject|nil
---@param x number
---@param y number
---@param z number
---@param time number
---@return VorloUtils.VorloShake
function VorloUtils.ShakePosition(go, x, y, z, time) end

---@param go SceneObject|nil
---@param amount Vector3
---@param time number
---@return VorloUtils.VorloShake
function VorloUtils.ShakePosition(go, amount, time) end

---@param go SceneObject|nil
---@param z number
---@param time number
---@return VorloUtils.VorloShake
function VorloUtils.ShakeRotationZ(go, z, time) end

---@param group CanvasGroup
---@param time number
function VorloUtils.ShowPanel(group, time) end

---@param go SceneObject|nil
---@param ease Vorlo.EaseType
---@param time number
---@return VorloUtils.VorloScaleTo
function VorloUtils.Shrink(go, ease, time) end

---@param name string|nil
function VorloUtils.StopByName(name) end

---@param go SceneObject|nil
---@param type? string
function VorloUtils.StopTween(go, type) end

---@param camera Camera
---@param time number
function VorloUtils.Stretch(camera, time) end

---@param point Vector3
---@return Vector3
function VorloUtils.TopLeftToBottom(point) end

---@param point Vector3
---@return Vector3
function VorloUtils.TopToBottomLeft(point) end

---@param point Vector3
---@return Vector3
function VorloUtils.TopToTopRight(point) end

---@param go SceneObject|nil
---@param time number
---@param onUpdate (fun(arg1: number))|nil
---@return VorloUtils.VorloValueTo
function VorloUtils.Value0To1(go, time, onUpdate) end

---@param go SceneObject|nil
---@param time number
---@param onUpdate (fun(arg1: number))|nil
---@return VorloUtils.VorloValueTo
function VorloUtils.Value1To0(go, time, onUpdate) end

---@param go SceneObject|nil
---@param oldValue number
---@param newValue number
---@param time number
---@param onUpdate (fun(arg1: number))|nil
---@return VorloUtils.VorloValueTo
function VorloUtils.ValueTo(go, oldValue, newValue, time, onUpdate) end

---@param go SceneObject|nil
---@param oldValue number
---@param newValue number
---@param speed number
---@param onUpdate (fun(arg1: number))|nil
---@return VorloUtils.VorloValueTo
function VorloUtils.ValueToSpeed(go, oldValue, newValue, speed, onUpdate) end

---@param go SceneObject
---@param ease Vorlo.EaseType
---@param time number
---@return VorloUtils.VorloScaleTo
function VorloUtils.VerticalExtend(go, ease, time) end

---@class VorloUtils.VorloAct
---@field dict Vorlo.VorloDictionary
---@field go SceneObject
VorloUtils.VorloAct = {}

---@param go SceneObject|nil
---@return VorloUtils.VorloAct
function VorloUtils.VorloAct.new(go) end

---Gives a routine function that starts the tween and returns once it has completed.
---@return (fun())|nil
function VorloUtils.VorloAct:Complete() end

---@param callback (fun())|nil
---@return VorloUtils.VorloAct
function VorloUtils.VorloAct:OnComplete(callback) end

---@param callback (fun(arg1: any))|nil
---@param param any
---@return VorloUtils.VorloAct
function VorloUtils.VorloAct:OnComplete(callback, param) end

---@param callback (fun())|nil
---@return VorloUtils.VorloAct
function VorloUtils.VorloAct:OnStart(callback) end

---The callback of a value tween is handed the value.
---@param callback (fun(arg1: any))|nil
---@return VorloUtils.VorloAct
function VorloUtils.VorloAct:OnUpdate(callback) end

---The callback of a value tween is handed the value.
---@param callback (fun(arg1: any))|nil
---@param param any
---@return VorloUtils.VorloAct
function VorloUtils.VorloAct:OnUpdate(callback, param) end

function VorloUtils.VorloAct:Start() end

function VorloUtils.VorloAct:Stop() end

---@class VorloUtils.VorloLookTo: VorloUtils.VorloAct
VorloUtils.VorloLookTo = {}

---@param go SceneObject|nil
---@return VorloUtils.VorloLookTo
function VorloUtils.VorloLookTo.new(go) end

---@class VorloUtils.VorloLookUpdate: VorloUtils.VorloAct
VorloUtils.VorloLookUpdate = {}

---@param go SceneObject|nil
---@return VorloUtils.VorloLookUpdate
function VorloUtils.VorloLookUpdate.new(go) end

---@class VorloUtils.VorloMoveTo: VorloUtils.VorloAct
VorloUtils.VorloMoveTo = {}

---@param go SceneObject|nil
---@return VorloUtils.VorloMoveTo
function VorloUtils.VorloMoveTo.new(go) end

---@param delay number
---@return VorloUtils.VorloMoveTo
function VorloUtils.VorloMoveTo:Delay(delay) end

---@return VorloUtils.VorloMoveTo
function VorloUtils.VorloMoveTo:Immediate() end

---@return VorloUtils.VorloMoveTo
function VorloUtils.VorloMoveTo:IsWorld() end

---@param target Transform
---@return VorloUtils.VorloMoveTo
function VorloUtils.VorloMoveTo:LookTarget(target) end

---@param target SceneObject
---@return VorloUtils.VorloMoveTo
function VorloUtils.VorloMoveTo:LookTarget(target) end

---@param looktime number
---@return VorloUtils.VorloMoveTo
function VorloUtils.VorloMoveTo:LookTime(looktime) end

---@return VorloUtils.VorloMoveTo
function VorloUtils.VorloMoveTo:Loop() end

---@return VorloUtils.VorloMoveTo
function VorloUtils.VorloMoveTo:NoImmediate() end

---@return VorloUtils.VorloMoveTo
function VorloUtils.VorloMoveTo:OrientToPath() end

---@return VorloUtils.VorloMoveTo
function VorloUtils.VorloMoveTo:PingPong() end

---@param speed number
---@return VorloUtils.VorloMoveTo
function VorloUtils.VorloMoveTo:Speed(speed) end

---@class VorloUtils.VorloRotate: VorloUtils.VorloAct
---@field isBy boolean
VorloUtils.VorloRotate = {}

---@param isBy boolean
---@param go SceneObject|nil
---@return VorloUtils.VorloRotate
function VorloUtils.VorloRotate.new(isBy, go) end

---@param delay number
---@return VorloUtils.VorloRotate
function VorloUtils.VorloRotate:Delay(delay) end

---@param ease Vorlo.EaseType
---@return VorloUtils.VorloRotate
function VorloUtils.VorloRotate:EaseType(ease) end

---@return VorloUtils.VorloRotate
function VorloUtils.VorloRotate:Loop() end

---@return VorloUtils.VorloRotate
function VorloUtils.VorloRotate:PingPong() end

---@class VorloUtils.VorloScaleTo: VorloUtils.VorloAct
VorloUtils.VorloScaleTo = {}

---@param go SceneObject|nil
---@return VorloUtils.VorloScaleTo
function VorloUtils.VorloScaleTo.new(go) end

---@param delay number
---@return VorloUtils.VorloScaleTo
function VorloUtils.VorloScaleTo:Delay(delay) end

---@return VorloUtils.VorloScaleTo
function VorloUtils.VorloScaleTo:Loop() end

---@return VorloUtils.VorloScaleTo
function VorloUtils.VorloScaleTo:PingPong() end

---@class VorloUtils.VorloShake: VorloUtils.VorloAct
---@field byPosition boolean
VorloUtils.VorloShake = {}

---@param byPosition boolean
---@param go SceneObject|nil
---@return VorloUtils.VorloShake
function VorloUtils.VorloShake.new(byPosition, go) end

---@param delay number
---@return VorloUtils.VorloShake
function VorloUtils.VorloShake:Delay(delay) end

---@return VorloUtils.VorloShake
function VorloUtils.VorloShake:IsWorld() end

---@return VorloUtils.VorloShake
function VorloUtils.VorloShake:Loop() end

---@param originalPos Vector3
---@return VorloUtils.VorloShake
function VorloUtils.VorloShake:OriginalPos(originalPos) end

---@return VorloUtils.VorloShake
function VorloUtils.VorloShake:PingPong() end

---@class VorloUtils.VorloValueTo: VorloUtils.VorloAct
VorloUtils.VorloValueTo = {}

---@param go SceneObject|nil
---@return VorloUtils.VorloValueTo
function VorloUtils.VorloValueTo.new(go) end

---@param delay number
---@return VorloUtils.VorloValueTo
function VorloUtils.VorloValueTo:Delay(delay) end

---@param ease Vorlo.EaseType
---@return VorloUtils.VorloValueTo
function VorloUtils.VorloValueTo:EaseType(ease) end

---@return VorloUtils.VorloValueTo
function VorloUtils.VorloValueTo:Loop() end

---@return VorloUtils.VorloValueTo
function VorloUtils.VorloValueTo:PingPong() end

---@class VorloX
---@field easeType string
---@field easeTypes List
---@field from string
---@field ignoreTimescale string
---@field onComplete string
---@field onCompleteParams string
---@field onCompleteTarget string
---@field onStart string
---@field onStartParams string
---@field onStartTarget string
---@field onUpdate string
---@field onUpdateParams string
---@field onUpdateTarget string
---@field speed string
---@field time string
---@field to string
VorloX = {}

---@param type EaseType
---@return string
function VorloX.Ease(type) end

---@class WebRequest
---@field Error string|nil
---@field IsDone boolean
---@field ResponseCode integer
---@field downloadHandler DownloadHandler
---@field timeout integer
WebRequest = {}

---@param url string
---@return WebRequest
function WebRequest.new(url) end

function WebRequest:Abort() end

function WebRequest:Send() end

---@param name string
---@param value string
function WebRequest:SetRequestHeader(name, value) end

---@class WebView: Component
WebView = {}

---@param arg1 string
---@param arg2 boolean
function WebView:Load2(arg1, arg2) end

---@param arg1 boolean
function WebView:SetBackButtonEnabled2(arg1) end

---@param arg1 boolean
function WebView:SetShowSpinnerWhileLoading2(arg1) end

---@param arg1 boolean
---@param arg2 boolean
---@param arg3 boolean
---@param arg4 boolean
function WebView:SetShowToolbar2(arg1, arg2, arg3, arg4) end

function WebView:Show2() end

---@class WebViewExtension
WebViewExtension = {}

---@param arg1 WebView
---@param arg2 string
---@param arg3 boolean
function WebViewExtension.Load2(arg1, arg2, arg3) end

---@param arg1 WebView
---@param arg2 boolean
function WebViewExtension.SetBackButtonEnabled2(arg1, arg2) end

---@param arg1 WebView
---@param arg2 boolean
function WebViewExtension.SetShowSpinnerWhileLoading2(arg1, arg2) end

---@param arg1 WebView
---@param arg2 boolean
---@param arg3 boolean
---@param arg4 boolean
---@param arg5 boolean
function WebViewExtension.SetShowToolbar2(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 WebView
function WebViewExtension.Show2(arg1) end

---@class WidgetMatchScreenWidth: Component
WidgetMatchScreenWidth = {}

function WidgetMatchScreenWidth:SetWidthToSreenWidth() end

---@class WordFilter
---@field I WordFilter
WordFilter = {}

---@return WordFilter
function WordFilter.new() end

---@param arg1 string|nil
---@return string|nil
function WordFilter:FiltrateSensitiveWord(arg1) end

---@param arg1 string|nil
---@return boolean
function WordFilter:HasntGameBandWord(arg1) end

---@param arg1 string|nil
---@return boolean
function WordFilter:HasntSensitiveWord(arg1) end

---@param arg1 string|nil
function WordFilter:LoadBanNameWords(arg1) end

---@param words string|nil
---@param noSense string|nil
function WordFilter:LoadBanWords(words, noSense) end

---@class World
---@field SceneName string
World = {}

---@param name string
function World.LoadScene(name) end

---@class ZipPackage: IPackage
ZipPackage = {}

---@param arg1 string
---@param arg2 string|nil
---@return ZipPackage
function ZipPackage.new(arg1, arg2) end

---@param arg1 string
---@return string
function ZipPackage:GetRelativePath(arg1) end
