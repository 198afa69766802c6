// The reward service's wire: one request encrypted, posted over loopback to the loopback service,
// answered and decrypted; and a 100 KB save payload turned into DES hex text and back.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/net/HttpRequest.h"
#include "rewards/MMOConstConfig.h"
#include "rewards/MMOEncrypt.h"
#include "tools/rewardserver/RewardServer.h"

namespace {

// Times the encrypted login exchange as a whole, and the save payload's encoding and decoding
// apart from each other. All three use the same default key texts, gathered here once per
// benchmark outside the timed loop. The login run needs its own local server, started before the
// first request and stopped after the last.
MMOEncrypt::Keys Keys() {
    return {std::string(MMOConstConfig::DefaultAESKeyText), std::string(MMOConstConfig::DefaultAESIVText),
            std::string(MMOConstConfig::DefaultDESKeyText)};
}

void BM_LoginRoundTripOverLoopback(benchmark::State& state) {
    RewardServer server(RewardServer::Options{});
    if (!server.Start()) {
        state.SkipWithError("loopback service did not start");
        return;
    }
    const MMOEncrypt::Keys keys = Keys();
    const std::string json = R"({"uid":"bench-device_com.elementlines.game","gameID":"com.elementlines.game"})";
    const std::string url = server.Url() + "login";
    for (auto _ : state) {
        engine::HttpRequest request("POST", url);
        request.SetHeader("Content-Type", "text/plain; charset=utf-8");
        request.SetBody(*MMOEncrypt::AESEncrypt(json, keys));
        // Polling runs without a pause until the result is no longer InProgress, so the wait for
        // the answer is part of the measured time.
        request.Send();
        while (request.Result() == engine::HttpResult::InProgress) engine::HttpRequest::PollAll();
        auto plain = MMOEncrypt::AESDecrypt(request.Text(), keys);
        if (!plain) {
            state.SkipWithError("answer did not decrypt");
            break;
        }
        benchmark::DoNotOptimize(plain->size());
    }
    server.Stop();
}
BENCHMARK(BM_LoginRoundTripOverLoopback)->Unit(benchmark::kMicrosecond);

// Gives exactly `size` bytes: for 102400 the loop stops at 102392 or more, the resize sets 102396
// and the four closing braces fill the rest. The resize can cut through an entry, so only the
// length is exact, not the JSON. `size` must be at least 8, or the unsigned subtraction wraps
// round.
std::string SavePayload(size_t size) {
    std::string text = R"({"format":"savestore","version":1,"values":{"MMOUserData":{"mTaskValueDic":{)";
    for (int i = 0; text.size() < size - 8; ++i) text += "\"R" + std::to_string(i) + "_101\":" + std::to_string(i) + ",";
    text.resize(size - 4);
    text += "}}}}";
    return text;
}

void BM_SavePayload100KBEncode(benchmark::State& state) {
    const std::string payload = SavePayload(100 * 1024);
    const MMOEncrypt::Keys keys = Keys();
    for (auto _ : state) benchmark::DoNotOptimize(MMOEncrypt::MD5Encrypt(payload, keys));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(payload.size()));
}
BENCHMARK(BM_SavePayload100KBEncode)->Unit(benchmark::kMicrosecond);

void BM_SavePayload100KBDecode(benchmark::State& state) {
    const MMOEncrypt::Keys keys = Keys();
    // Encoded once before the loop, so only the decoding is timed.
    const std::string text = *MMOEncrypt::MD5Encrypt(SavePayload(100 * 1024), keys);
    for (auto _ : state) benchmark::DoNotOptimize(MMOEncrypt::MD5Decrypt(text, keys));
    // Counts the plain payload's bytes, not the encoded text's, so the rate compares directly with
    // the encoding benchmark's.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 100 * 1024);
}
BENCHMARK(BM_SavePayload100KBDecode)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
