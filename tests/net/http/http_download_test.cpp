/*
 * Downloads over real connections on this machine, from two kinds of peer: an nginx server that
 * serves a temporary folder, and a raw socket on which a test writes the answer by hand or stays
 * silent. Outcome waits for the end of a download and turns it into a text, whose start tells a
 * network error ("web") from a file error ("io"). The tests then look at the target file, which
 * may survive a failure so that a later download can resume from it.
 */
#include "net/http/http_download.h"

#include <gmock/gmock.h>

#include "support/command.h"
#include "support/console.h"
#include "support/http_server.h"

namespace pyrrin {
namespace {

using testing::HasSubstr;

// The error's state and text, or "ok".
std::string Outcome(const HttpDownload& download) {
    test::WaitUntil([&] { return download.IsDone(); });
    // Progress may be exactly 1 only for a download that succeeded.
    EXPECT_EQ(download.Progress() == 1, !download.Error());
    return download.Error() ? *download.Error()->state + ": " + download.Error()->inner->what() : "ok";
}

class Download : public testing::Test {
protected:
    // Joins the numbers 0 to 199999 into 1,088,890 digits. As the numbers keep changing, a piece
    // that is lost, repeated or shifted shows up in a comparison.
    static std::string Numbers() {
        std::string text;
        for (int i = 0; i < 200000; ++i) text += std::to_string(i);
        return text;
    }

    std::string Fetch(const std::string& url, bool ranged = true) const {
        return Outcome(HttpGetFile(url, target, md5, 10, false, ranged));
    }
    std::string RawUrl() const { return fmt::format("http://127.0.0.1:{}/", raw.Port()); }

    const test::TempFolder files;
    const std::string content = Numbers();
    // Also writes the file that the server offers, so it must come after `files` and `content`.
    // md5sum prints 32 hex digits before the file name.
    const std::string md5 = test::RunCommand("md5sum " + files.Write("www/file", content)).output.substr(0, 32);
    const std::string target = files / "target";
    const test::RawSocket raw = test::RawSocket::Listen();
    // With max_ranges 0 nginx ignores a requested range and sends the whole file with status 200.
    const test::HttpServer server{files, R"(
        location /whole { max_ranges 0; try_files /file =404; }
        location /moved { return 302 /file; }
        location /circle { return 302 /circle; }
        location /local { return 302 file:///etc/passwd; }
        location /bad { return 400; }
        location /unsatisfiable { return 416; })"};
};

TEST_F(Download, BytesFollowARedirect) {
    // The space and the line break around the address must not matter.
    const HttpGetBytes download(" " + server.Url("moved") + "\n", 10, false);
    ASSERT_EQ(Outcome(download), "ok");
    EXPECT_TRUE(AsText(*download.Bytes()) == content);
}

TEST_F(Download, ACutTransferIsAnErrorAndTheNextOneResumesIt) {
    const HttpGetFile cut(RawUrl(), target, md5, 10, false, true);
    test::RawSocket peer = raw.Accept();
    EXPECT_THAT(peer.ReadRequest(), testing::AllOf(HasSubstr("no-store"), testing::Not(HasSubstr("Range"))));
    // Promises the full length but sends 1000 bytes and closes, so only the length tells that
    // something is missing.
    peer.Write(AsBytes(
        fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", content.size(), content.substr(0, 1000))));
    peer.Close();
    EXPECT_THAT(Outcome(cut), testing::StartsWith("web"));
    EXPECT_EQ(cut.HasDownloadSize(), 1000);

    const HttpGetFile resumed(server.Url("file"), target, md5, 10, false, true);
    EXPECT_EQ(Outcome(resumed), "ok");
    EXPECT_EQ(resumed.FileSize(), std::ssize(content));
    // The server may write its log after the client has finished, hence the wait. Status 206 with
    // 1,087,890 bytes proves that only the rest was sent.
    test::WaitUntil([&] {
        return files.Read("access.log").find(fmt::format(" 206 {} ", content.size() - 1000)) != std::string::npos;
    });
}

TEST_F(Download, TheFileEndsUpWholeWhateverWasThere) {
    // A partial file whose server ignores ranges, where appending would repeat the start; a file
    // that is already complete; and wrong content with ranges turned off, fetched through a
    // redirect.
    const std::tuple<std::string, const char*, bool> cases[] = {
        {content.substr(0, 500), "whole", true}, {content, "file", true}, {"rubbish", "moved", false}};
    for (const auto& [existing, path, ranged] : cases) {
        files.Write("target", existing);
        EXPECT_EQ(Fetch(server.Url(path), ranged), "ok") << path;
        EXPECT_TRUE(files.Read("target") == content);
    }
}

TEST_F(Download, AWrongMd5DeletesTheFile) {
    // These 7 bytes pass for the start of an earlier download, so the rest is appended to them and
    // only the checksum can tell.
    files.Write("target", "rubbish");
    const HttpGetFile download(server.Url("file"), target, md5, 10, true, true);
    EXPECT_THAT(Outcome(download), testing::StartsWith("web"));
    EXPECT_NE(std::dynamic_pointer_cast<Md5InvalidException>(download.Error()->inner), nullptr);
    EXPECT_FALSE(FileExists(target));
    EXPECT_THAT(test::TakeErrors(), testing::ElementsAre(HasSubstr("Md5检测失败(")));
}

TEST_F(Download, RefusalsAreWebErrorsAndWriteNothing) {
    // The certificate names the right host but is self-signed, so the refusal is due to its issuer
    // and not to the name.
    test::RunCommand(
        fmt::format("cd {} && openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 -keyout key -out cert 2>&1",
                    files.Path()));
    const test::HttpServer untrusted(files, "ssl_certificate cert; ssl_certificate_key key;", true);
    const std::pair<std::string, const char*> cases[] = {
        {server.Url("missing"), "404"},         {server.Url("bad"), "400"},    {server.Url("unsatisfiable"), "416"},
        {server.Url("circle"), "redirects"},    {server.Url("local"), "file"}, {"file:///etc/passwd", "file"},
        {untrusted.Url("file"), "certificate"},
    };
    for (const auto& [url, reason] : cases) {
        EXPECT_THAT(Fetch(url), testing::AllOf(testing::StartsWith("web"), HasSubstr(reason)));
        // The body of an error page must not end up in the target, where the next download would
        // take it for a beginning.
        EXPECT_EQ(files.Read("target"), "");
    }
    // The address is good but the folder does not exist, so the error is one of files.
    EXPECT_THAT(Outcome(HttpGetFile(server.Url("file"), files / "no/folder", {}, 10, false, true)),
                testing::StartsWith("io"));
}

TEST_F(Download, AnotherRangeThanTheOneAskedForIsNotAppended) {
    files.Write("target", "abc");
    const HttpGetFile download(RawUrl(), target, {}, 10, false, true);
    const test::RawSocket peer = raw.Accept();
    EXPECT_THAT(peer.ReadRequest(), HasSubstr("Range: bytes=3-"));
    // A well-formed partial answer that starts at byte 1 although 3 was asked for. Appending it
    // would give "abcbc".
    peer.Write(AsBytes("HTTP/1.1 206 Part\r\nContent-Range: bytes 1-2/3\r\nContent-Length: 2\r\n\r\nbc"));
    EXPECT_THAT(Outcome(download), testing::StartsWith("web"));
    EXPECT_EQ(files.Read("target"), "abc");
}

// Nobody accepts these connections, so no answer comes. The limit of 0 outlasts the one of 1, so
// it means no limit.
TEST_F(Download, AStallTimesOutAndShutdownEndsWhatStillRuns) {
    const HttpGetBytes patient(RawUrl(), 0, false);
    EXPECT_EQ(Outcome(HttpGetBytes(RawUrl(), 1, false)), "web: The operation has timed out");
    EXPECT_FALSE(patient.IsDone());
    test::Restart();
    // Checked without waiting: the restart itself must have ended the download.
    EXPECT_TRUE(patient.IsDone());
    EXPECT_FALSE(patient.Bytes());
}

TEST_F(Download, ASmallDownloadFinishesWhileManyOthersStall) {
    std::vector<std::unique_ptr<HttpGetBytes>> stalled;
    // Keeps the accepted sockets open. If they were closed, the downloads would fail instead of
    // stalling.
    std::vector<test::RawSocket> silentPeers;
    for (int i = 0; i < 8; ++i) {
        stalled.push_back(std::make_unique<HttpGetBytes>(RawUrl(), 0, false));
        silentPeers.push_back(raw.Accept());
    }
    files.Write("www/small", "0123456789");
    // Finishes only if the eight stalled downloads do not use up what a new one needs to run.
    const HttpGetBytes small(server.Url("small"), 10, false);
    ASSERT_EQ(Outcome(small), "ok");
    EXPECT_EQ(AsText(*small.Bytes()), "0123456789");

    test::Restart();
    for (const auto& download : stalled) EXPECT_THAT(Outcome(*download), HasSubstr("shutting down"));
}

}  // namespace
}  // namespace pyrrin
