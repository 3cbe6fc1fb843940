/*
 * Registers file reading, packages, the mount table and LZMA compression with Lua. BindFiles calls
 * one function for each of these areas, and they share no state beyond the binder. Most entries
 * point straight at the C++ function. The lambdas are there where a script may pass nil or leave
 * out an argument that the C++ function requires.
 */
#include "resources/files/gfile.h"
#include "resources/files/lzma_tool.h"
#include "resources/files/resource.h"
#include "script/binder.h"

namespace pyrrin {
namespace {

using script::Pick;
using Text = std::string_view;

void BindGFile(script::Binder& lua) {
    // The names are given by hand, so a new TextEncoding value needs a line here before scripts
    // can use it by name.
    lua.Enum<TextEncoding>("TextEncoding", {{"Utf8", TextEncoding::Utf8},
                                            {"Utf16", TextEncoding::Utf16},
                                            {"Utf16BigEndian", TextEncoding::Utf16BigEndian},
                                            {"Utf32", TextEncoding::Utf32},
                                            {"Utf32BigEndian", TextEncoding::Utf32BigEndian},
                                            {"Ascii", TextEncoding::Ascii}});
    // Defaults applies to the function just before it: ReadString may be called without an
    // encoding and then uses Utf8. LocalPatchPath is given a getter alone, so it has no setter
    // here.
    lua.Static("GFile")
        .StaticProperty<&GFile::LocalPatchPath>("LocalPatchPath")
        .Function<&GFile::Exist>("Exist")
        .Function<&GFile::ReadBytes>("ReadBytes")
        .Function<&GFile::ReadString>("ReadString")
        .Defaults(TextEncoding::Utf8)
        .Function<&GFile::ExistAssetBundlePath>("ExistAssetBundlePath")
        .Function<&GFile::GetAssetBundlePath>("GetAssetBundlePath")
        .Function<&GFile::CheckSignurate>("CheckSignurate");
}

// Plain and ByPattern are const member function types, used to pick one overload of GetFiles and
// GetDirs each. The const is part of the type, and without it Pick would not match these methods.
// ByPattern has one more text argument than Plain.
void BindPackages(script::Binder& lua) {
    using Plain = Listing(Text, SearchOption) const;
    using ByPattern = Listing(Text, Text, SearchOption) const;

    lua.Enum<SearchOption>("SearchOption", {{"TopDirectoryOnly", SearchOption::TopDirectoryOnly},
                                            {"AllDirectories", SearchOption::AllDirectories}});
    // IPackage has no constructor here. Scripts get one through a derived class or from
    // Resource.GetPackage, and the shared methods are registered once, on this base.
    lua.Class<IPackage>("IPackage")
        .Method<&IPackage::Dispose>("Dispose")
        .Method<&IPackage::GetPath>("GetPath")
        .Method<&IPackage::ReadFile>("ReadFile")
        .Method<&IPackage::ExistFile>("ExistFile")
        .Method<&IPackage::ExistDir>("ExistDir")
        .Method<&IPackage::GetFileLength>("GetFileLength")
        .Method("GetFiles", Pick<Plain>(&IPackage::GetFiles))
        .Method("GetFiles", Pick<ByPattern>(&IPackage::GetFiles))
        .Method("GetDirs", Pick<Plain>(&IPackage::GetDirs))
        .Method("GetDirs", Pick<ByPattern>(&IPackage::GetDirs));
    lua.Class<LocalPackage, IPackage>("LocalPackage")
        .Constructor<Text>()
        .Method<&LocalPackage::GetRelativePath>("GetRelativePath");
    // The factory lets a script leave out root, which the C++ constructor expects as a text. It
    // returns a shared_ptr, so the package can be held by Lua and by C++ at once.
    lua.Class<ZipPackage, IPackage>("ZipPackage")
        .Constructor(
            [](Text file, std::optional<Text> root) { return std::make_shared<ZipPackage>(file, root.value_or("")); })
        .Method<&ZipPackage::GetRelativePath>("GetRelativePath");
    // Registered as a singleton in place of a constructor, so scripts work with the one instance
    // and add assemblies to it.
    lua.Class<EmbededPackage, IPackage>("EmbededPackage")
        .Singleton()
        .Method<&EmbededPackage::RegisterAssembly>("RegisterAssembly");
}

// These aliases look like the ones in BindPackages but lack const, because the Resource functions
// are static and a static function's type cannot be const.
void BindMountTable(script::Binder& lua) {
    using Point = Resource::MountPoint;
    using Plain = Listing(Text, SearchOption);
    using ByPattern = Listing(Text, Text, SearchOption);

    // MountZip goes through a lambda for the same reason as the ZipPackage constructor: root is
    // optional for scripts. GetFiles and GetDirs each appear twice, with and without the extra
    // text argument.
    lua.Static("Resource")
        .Constant("MAX_MOUNT_POINT", Resource::MAX_MOUNT_POINT)
        .Function<&Resource::GetPackage>("GetPackage")
        .Function<&Resource::MountLocal>("MountLocal")
        .Function("MountZip", [](Point point, Text file,
                                 std::optional<Text> root) { Resource::MountZip(point, file, root.value_or("")); })
        .Function<&Resource::MountEmbed>("MountEmbed")
        .Function<&Resource::Unmount>("Unmount")
        .Function<&Resource::ReadFile>("ReadFile")
        .Function<&Resource::ReadText>("ReadText")
        .Defaults(TextEncoding::Utf8)
        .Function<&Resource::ReadFileWithSo>("ReadFileWithSo")
        .Function<&Resource::ExistFile>("ExistFile")
        .Function<&Resource::ExistFileWithSo>("ExistFileWithSo")
        .Function<&Resource::ExistDir>("ExistDir")
        .Function("GetFiles", Pick<Plain>(&Resource::GetFiles))
        .Function("GetFiles", Pick<ByPattern>(&Resource::GetFiles))
        .Function("GetDirs", Pick<Plain>(&Resource::GetDirs))
        .Function("GetDirs", Pick<ByPattern>(&Resource::GetDirs));
    lua.Enum<Point>("Resource.MountPoint", {{"ONE", Point::ONE},
                                            {"TWO", Point::TWO},
                                            {"THREE", Point::THREE},
                                            {"FOUR", Point::FOUR},
                                            {"FIVE", Point::FIVE}});
}

void BindLzma(script::Binder& lua) {
    using Result = std::optional<Bytes>;
    using Input = std::optional<ByteSpan>;

    // Nil input is handled differently in the two directions. CompressBytes(nil) returns nil
    // without calling the compressor, while an empty byte string is still passed to it.
    // UncompressBytes(nil) does call the C++ function, with an empty span, and that function
    // decides the result.
    lua.Static("LzmaTool")
        .Constant("PropertyBytes", LzmaTool::PropertyBytes)
        .Constant("StreamSizeBytes", LzmaTool::StreamSizeBytes)
        .Function("CompressBytes", [](Input bytes) { return bytes ? LzmaTool::CompressBytes(*bytes) : Result(); })
        .Function("UncompressBytes", [](Input bytes) { return LzmaTool::UncompressBytes(bytes.value_or(ByteSpan())); })
        .Function("UncompressBytes",
                  [](Input bytes, int offset, int count, std::optional<int> headLength) {
                      // offset and count are required and passed on unchanged, while a missing
                      // headLength becomes 0. For instance, UncompressBytes(data, 16, 100) arrives
                      // as offset 16, count 100, headLength 0.
                      return LzmaTool::UncompressBytes(bytes.value_or(ByteSpan()), offset, count,
                                                       headLength.value_or(0));
                  })
        .Function<&LzmaTool::CompressFile>("CompressFile")
        .Function<&LzmaTool::UncompressFile>("UncompressFile")
        .Function<&LzmaTool::SafeCompressFile>("SafeCompressFile")
        .Function<&LzmaTool::SafeUncompressFile>("SafeUncompressFile");
}

}  // namespace

void BindFiles(script::Binder& lua) {
    BindGFile(lua);
    BindPackages(lua);
    BindMountTable(lua);
    BindLzma(lua);
}

}  // namespace pyrrin
