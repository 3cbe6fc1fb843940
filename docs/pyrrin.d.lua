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

---@class BoneDataAtlas: Component
---@field datas any
BoneDataAtlas = {}

---@param arg1 string
---@return List|nil
function BoneDataAtlas:GetBoneData(arg1) end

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

---What the name of a native class stands for.
---@class Class
Class = {}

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

---@class Gui
Gui = {}

---@param arg1 Rect
---@param arg2 string
---@param arg3 integer
---@param arg4? Color
function Gui.Label(arg1, arg2, arg3, arg4) end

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

---@class Light: Component
---@field color Color
Light = {}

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

---@return pyrrin::Float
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

---@param value pyrrin::Float
function MemoryWriter:WriteFixedFloat(value) end

---@param value number
function MemoryWriter:WriteFloat(value) end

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

---@class RawImage: Graphic
---@field texture any
---@field uvRect Rect
RawImage = {}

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

---@enum SearchOption
SearchOption = {
    TopDirectoryOnly = 0,
    AllDirectories = 1,
}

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
