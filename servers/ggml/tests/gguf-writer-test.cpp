#include "gguf-writer.h"
#include "test-dir.h"

#include "gguf.h"

#include <gtest/gtest.h>

namespace {

struct gguf_file {
    gguf_context * gguf = nullptr;
    ggml_context * data = nullptr;
    explicit gguf_file(const std::string & path) {
        gguf_init_params params = {false, &data};
        gguf = gguf_init_from_file(path.c_str(), params);
    }
    ~gguf_file() {
        if (gguf) {
            gguf_free(gguf);
        }
        if (data) {
            ggml_free(data);
        }
    }
};

TEST(GgufWriter, WritesKeysAndTensorsThatGgufReadsBack) {
    fixture::gguf_writer w;
    w.set_str("general.architecture", "demo");
    w.set_u32("demo.count", 7);
    w.set_arr_i32("demo.ids", {3, 1, 4});
    w.add_tensor("a", GGML_TYPE_F32, {3, 2}, {1, 2, 3, 4, 5, 6});
    w.add_random("b", GGML_TYPE_F16, {32, 4}, 9);
    w.add_random("q", GGML_TYPE_Q8_0, {64, 2}, 5, 1.0f);
    const std::string path = fixture::test_dir() + "/demo.gguf";
    ASSERT_TRUE(w.write(path));

    gguf_file f(path);
    ASSERT_NE(f.gguf, nullptr);
    EXPECT_STREQ(gguf_get_val_str(f.gguf, gguf_find_key(f.gguf, "general.architecture")), "demo");
    const int64_t count = gguf_find_key(f.gguf, "demo.count");
    EXPECT_EQ(gguf_get_kv_type(f.gguf, count), GGUF_TYPE_UINT32);
    EXPECT_EQ(gguf_get_val_u32(f.gguf, count), 7u);
    EXPECT_EQ(gguf_get_arr_n(f.gguf, gguf_find_key(f.gguf, "demo.ids")), 3u);

    ggml_tensor * a = ggml_get_tensor(f.data, "a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->ne[0], 3);
    EXPECT_EQ(a->ne[1], 2);
    EXPECT_EQ(static_cast<float *>(a->data)[5], 6.0f);

    ggml_tensor * b = ggml_get_tensor(f.data, "b");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->type, GGML_TYPE_F16);
    const std::vector<float> expected = w.values("b");
    for (int i = 0; i < 128; ++i) {
        EXPECT_EQ(ggml_fp16_to_fp32(static_cast<ggml_fp16_t *>(b->data)[i]), expected[i]);
    }
    const std::vector<float> q = w.values("q");
    const std::vector<float> raw = fixture::random_values(128, 5, 1.0f);
    for (int i = 0; i < 128; ++i) {
        EXPECT_NEAR(q[i], raw[i], 1.0f / 127);
    }
}

TEST(GgufWriter, MutatorsChangeOnePlace) {
    fixture::gguf_writer w;
    w.set_u32("k.n", 1);
    w.set_str("k.n", "now a string");
    w.set_f32("k.gone", 1.0f);
    w.drop_key("k.gone");
    w.add_random("t", GGML_TYPE_F32, {4, 4}, 1);
    w.add_random("u", GGML_TYPE_F32, {4}, 2);
    w.reshape_tensor("t", {4, 5});
    w.drop_tensor("u");
    const std::string path = fixture::test_dir() + "/m.gguf";
    ASSERT_TRUE(w.write(path));

    gguf_file f(path);
    ASSERT_NE(f.gguf, nullptr);
    EXPECT_EQ(gguf_get_kv_type(f.gguf, gguf_find_key(f.gguf, "k.n")), GGUF_TYPE_STRING);
    EXPECT_LT(gguf_find_key(f.gguf, "k.gone"), 0);
    EXPECT_EQ(gguf_find_tensor(f.gguf, "u"), -1);
    EXPECT_EQ(gguf_get_tensor_ne(f.gguf, gguf_find_tensor(f.gguf, "t"))[1], 5);
}

TEST(GgufWriter, ReportsUnwritablePath) {
    fixture::gguf_writer w;
    std::string error;
    EXPECT_FALSE(w.write("/nonexistent-dir/x.gguf", &error));
    EXPECT_NE(error.find("/nonexistent-dir/x.gguf"), std::string::npos);
}

}  // namespace
