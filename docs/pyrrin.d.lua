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

---@param arg1 string
---@return string
function AssetPath.GetFileNameWithoutExtension(arg1) end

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

---@class BoneDataAtlas: Component
---@field datas any
BoneDataAtlas = {}

---@param arg1 string
---@return List|nil
function BoneDataAtlas:GetBoneData(arg1) end

---@class BoxCollider2D: Collider2D
---@field size Vector2
BoxCollider2D = {}

---@class Button: Selectable
---@field onClick Event
Button = {}

---@class Camera: Component
---@field backgroundColor Color
---@field clears boolean
---@field depth number
---@field orthographicSize number
---@field seesWorld boolean
Camera = {}

---@param arg1 Vector2
---@return Vector3
function Camera:ScreenToWorldPoint(arg1) end

---@param arg1 Vector3
---@return Vector2
function Camera:WorldToScreenPoint(arg1) end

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

---@class CircleCollider2D: Collider2D
---@field radius number
CircleCollider2D = {}

---What the name of a native class stands for.
---@class Class
Class = {}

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

---@param routine function
---@return RoutineId
function Component:StartRoutine(routine) end

function Component:StopAllRoutines() end

---@param id RoutineId
function Component:StopRoutine(id) end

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

---@class Drawable: Component
---@field color Color
---@field material any
Drawable = {}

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

---@class EmbededPackage: IPackage
---@field I EmbededPackage
EmbededPackage = {}

---@param arg1 string
---@param arg2 string
function EmbededPackage:RegisterAssembly(arg1, arg2) end

---@class Entity
Entity = {}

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

---@class HorizontalLayoutGroup: LinearLayoutGroup
HorizontalLayoutGroup = {}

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

---@class Image: Graphic
---@field fillAmount number
---@field fillMethod any
---@field sprite any
---@field type any
Image = {}

function Image:SetNativeSize() end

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

---@class PolygonCollider2D: Collider2D
---@field points any
PolygonCollider2D = {}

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

---@return List
function RectTransform:WorldCorners() end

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

---@enum RoutineId
RoutineId = {
}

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

---@class ShineEffect: Component
---@field duration number
---@field loop boolean
---@field playing boolean
---@field time number
ShineEffect = {}

function ShineEffect:Restart() end

---@enum Space
Space = {
    World = 0,
    Self = 1,
}

---@class Sprite: Asset
---@field Area Rect
---@field Texture Texture
Sprite = {}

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

---@class TextAsset: Asset
---@field Content string
---@field Text string
TextAsset = {}

---@enum TextEncoding
TextEncoding = {
    Utf8 = 0,
    Utf16 = 1,
    Utf16BigEndian = 2,
    Utf32 = 3,
    Utf32BigEndian = 4,
}

---@class Texture: Asset
---@field Height integer
---@field Width integer
Texture = {}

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

---@class Toggle: Selectable
---@field checkmark any
---@field group any
---@field isOn boolean
---@field onValueChanged Event
Toggle = {}

---@class ToggleGroup: Component
---@field activeToggle Toggle
---@field allowSwitchOff boolean
ToggleGroup = {}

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

---@param index integer
---@return Transform
function Transform:Child(index) end

---@param point Vector3
---@return Vector3
function Transform:InverseTransformPoint(point) end

---@param target Vector3
---@param up? Vector3
function Transform:LookAt(target, up) end

---@param degrees Vector3
---@param space? Space
function Transform:Rotate(degrees, space) end

---@param parent Transform|nil
---@param keep? Keep
function Transform:SetParent(parent, keep) end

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
