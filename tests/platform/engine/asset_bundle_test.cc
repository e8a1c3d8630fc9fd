/*
 * Writes asset bundles in memory or to a file, opens them again and checks what can be loaded,
 * what unloading does and which damaged bytes are refused. Good bundles come from
 * AssetBundleWriter through the fixture's Sample; bad ones are put together byte by byte with
 * Build. Open bundles, object templates and built-in resources are held in process-wide
 * registries, so the fixture empties all three after each test. A template asset also needs its
 * template registered at the time it is loaded.
 */
#include "platform/engine/asset_bundle.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/asset_bundle_writer.h"
#include "platform/engine/resources.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Registers a template that has nothing but a name, which is all that loading a TemplateAsset of
// that name needs here.
void RegisterTemplate(const std::string& name) {
  ObjectTemplate objectTemplate;
  objectTemplate.name = name;
  TemplateRegistry::Instance().Register(objectTemplate);
}

class AssetBundleTest : public ::testing::Test {
 protected:
  AssetBundleTest() { RegisterTemplate("Character_1"); }
  ~AssetBundleTest() override {
    // A bundle left open would block its name: the next test to open "ui_main" would be told that
    // it is already loaded.
    AssetBundle::UnloadAllAssetBundles(true);
    TemplateRegistry::Instance().Clear();
    Resources::Clear();
  }

  // A bundle with one asset of every kind. The texture and the sprite share
  // a name, as an imported image and its sprite do.
  static Bytes Sample(const std::string& bundleName = "ui_main") {
    // The five bytes are no complete image. They are carried as they stand, and the round trip
    // expects the same five back.
    auto texture = std::make_shared<Texture2D>("Character_1_Icon", 64, 32, Bytes{0x89, 'P', 'N', 'G', 0});
    Material material("M_Bezel_3", "Custom/Board");
    material.SetColor("_Color", Color(0.5f, 0.25f, 1, 0.8f));
    material.SetFloat("_Speed", 1.5f);
    material.set_mainTexture(texture);
    material.set_mainTextureOffset({0.0f, 0.5f});
    // A slot set to null still counts as a property, and the round trip has to keep that apart
    // from a slot that was never set.
    material.SetTexture("_DetailAlbedoMap", nullptr);
    material.set_renderQueue(3000);

    AssetBundleWriter writer(bundleName);
    EXPECT_TRUE(writer.Add(TextAsset("Strings", "key,ko,en\nhello,안녕,hello\n")));
    // The length is given because the first byte is zero; a plain C string would end there and the
    // text would be empty. The 13 counts three raw bytes, a space and nine letters.
    EXPECT_TRUE(writer.Add(TextAsset("urlcontrol", std::string("\x00\x01\xff scrambled", 13))));
    // The sprite is added before the texture it uses, so opening the bundle must resolve textures
    // by name whatever the order of the entries.
    EXPECT_TRUE(writer.Add(Sprite("Character_1_Icon", texture, Rect(0, 0, 32, 32), {0.5f, 0.0f}, 64.0f)));
    EXPECT_TRUE(writer.Add(*texture));
    EXPECT_TRUE(writer.Add(AudioClip("world_bgm", 93.5f)));
    EXPECT_TRUE(writer.Add(material));
    EXPECT_TRUE(writer.Add(TemplateAsset("Character_1")));
    return writer.Finish();
  }

  // Prints the reader's reason if opening fails and returns null, so callers assert on the pointer
  // before using it. Bundles are closed through Unload or UnloadAllAssetBundles, not deleted by
  // the caller.
  static AssetBundle* Open(const Bytes& bytes) {
    auto result = AssetBundle::LoadFromMemory(bytes);
    EXPECT_TRUE(result) << result.error;
    return result.bundle;
  }
};

TEST_F(AssetBundleTest, EveryKindOfAssetSurvivesTheRoundTrip) {
  AssetBundle* bundle = Open(Sample());
  ASSERT_NE(bundle, nullptr);
  EXPECT_EQ(bundle->name(), "ui_main");

  auto strings = bundle->LoadAsset<TextAsset>("Strings");
  ASSERT_NE(strings, nullptr);
  EXPECT_EQ(strings->text(), "key,ko,en\nhello,안녕,hello\n");
  auto data = bundle->LoadAsset<TextAsset>("urlcontrol");
  ASSERT_NE(data, nullptr);
  // Compared at full length, so a reader that stopped at the leading zero byte would fail here.
  EXPECT_EQ(data->text(), std::string("\x00\x01\xff scrambled", 13));

  auto texture = bundle->LoadAsset<Texture2D>("Character_1_Icon");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 64);
  EXPECT_EQ(texture->height(), 32);
  EXPECT_EQ(Bytes(texture->GetRawTextureData().begin(), texture->GetRawTextureData().end()),
            (Bytes{0x89, 'P', 'N', 'G', 0}));

  auto sprite = bundle->LoadAsset<Sprite>("Character_1_Icon");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->texture(), texture) << "the sprite shares the bundle's texture";
  EXPECT_EQ(sprite->rect(), Rect(0, 0, 32, 32));
  // The pivot is given as a fraction of the rect and read back in pixels: 0.5 of 32 is 16, and 0
  // stays 0.
  EXPECT_EQ(sprite->pivot(), Vector2(16.0f, 0.0f));
  EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), 64.0f);

  auto clip = bundle->LoadAsset<AudioClip>("world_bgm");
  ASSERT_NE(clip, nullptr);
  EXPECT_FLOAT_EQ(clip->length(), 93.5f);

  auto material = bundle->LoadAsset<Material>("M_Bezel_3");
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->shaderName(), "Custom/Board");
  EXPECT_EQ(material->color(), Color(0.5f, 0.25f, 1, 0.8f));
  EXPECT_FLOAT_EQ(material->GetFloat("_Speed"), 1.5f);
  // The same object the sprite uses, not an equal copy: assets of one bundle share what they refer
  // to.
  EXPECT_EQ(material->mainTexture(), texture);
  EXPECT_EQ(material->mainTextureOffset(), Vector2(0.0f, 0.5f));
  EXPECT_TRUE(material->HasProperty("_DetailAlbedoMap"));
  EXPECT_EQ(material->GetTexture("_DetailAlbedoMap"), nullptr);
  EXPECT_EQ(material->renderQueue(), 3000);

  auto character = bundle->LoadAsset<TemplateAsset>("Character_1");
  ASSERT_NE(character, nullptr);
  // The bundle stores the template's name, and loading looks it up in the registry.
  EXPECT_EQ(character->objectTemplate(), TemplateRegistry::Instance().Find("Character_1"));

  // Names appear once each, in the order they were first added. Seven assets give six names,
  // because the texture and the sprite share one.
  EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"Strings", "urlcontrol", "Character_1_Icon",
                                                                  "world_bgm", "M_Bezel_3", "Character_1"}));
  EXPECT_EQ(bundle->LoadAllAssets().size(), 7u);
  // A base type selects all assets derived from it. The Texture2D is one; the sprite, though it
  // uses a texture, is not.
  EXPECT_EQ(bundle->LoadAllAssets<Texture>().size(), 1u);
}

TEST_F(AssetBundleTest, AnAssetOfAnotherKindOrNameIsAbsent) {
  AssetBundle* bundle = Open(Sample());
  ASSERT_NE(bundle, nullptr);
  EXPECT_EQ(bundle->LoadAsset<Sprite>("Strings"), nullptr);
  EXPECT_EQ(bundle->LoadAsset<AudioClip>("M_Bezel_3"), nullptr);
  EXPECT_EQ(bundle->LoadAsset<TextAsset>("strings"), nullptr) << "names match exactly";
  EXPECT_EQ(bundle->LoadAsset<TextAsset>("Missing"), nullptr);
  EXPECT_TRUE(bundle->Contains("world_bgm"));
  EXPECT_FALSE(bundle->Contains("World_bgm"));

  // A template no factory is registered for cannot be loaded.
  TemplateRegistry::Instance().Clear();
  // The lookup happens at load time, so clearing the registry after opening is enough to make this
  // fail. Contains on the next line asks only the bundle and still finds the name.
  EXPECT_EQ(bundle->LoadAsset<TemplateAsset>("Character_1"), nullptr);
  EXPECT_TRUE(bundle->Contains("Character_1"));
}

TEST_F(AssetBundleTest, UnloadClosesTheBundleButLoadedAssetsStayValid) {
  AssetBundle* bundle = Open(Sample());
  ASSERT_NE(bundle, nullptr);
  // The handle turns false when the bundle closes, where the raw pointer would simply dangle.
  Handle<AssetBundle> handle(bundle);
  auto strings = bundle->LoadAsset<TextAsset>("Strings");

  // Bundles are told apart by the name inside them, so a second copy of the same bytes is refused
  // while the first is open.
  auto again = AssetBundle::LoadFromMemory(Sample());
  EXPECT_FALSE(again);
  EXPECT_EQ(again.error, "the bundle 'ui_main' is already loaded");

  bundle->Unload(true);
  EXPECT_FALSE(handle);
  EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
  // The shared pointer keeps the text alive, even though the bundle was unloaded with true.
  EXPECT_EQ(strings->text().substr(0, 3), "key");
  EXPECT_TRUE(AssetBundle::LoadFromMemory(Sample())) << "an unloaded bundle may be opened again";
}

TEST_F(AssetBundleTest, UnloadAllClosesEveryBundle) {
  ASSERT_NE(Open(Sample("ui_main")), nullptr);
  ASSERT_NE(Open(Sample("ui-ko")), nullptr);
  EXPECT_EQ(AssetBundle::GetAllLoadedAssetBundles().size(), 2u);
  AssetBundle::UnloadAllAssetBundles(false);
  EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
}

TEST_F(AssetBundleTest, FilesAreReadWholeAndAMissingFileIsAnError) {
  // The process id and the test's name keep runs that share the temporary directory out of each
  // other's way.
  const auto folder = std::filesystem::temp_directory_path() /
                      ("bundle_test_" + std::to_string(::getpid()) + "_" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "ui_main").string();
  AssetBundleWriter writer("ui_main");
  writer.Add(AudioClip("Click", 0.2f));
  ASSERT_TRUE(writer.WriteFile(path));

  auto opened = AssetBundle::LoadFromFile(path);
  ASSERT_TRUE(opened) << opened.error;
  EXPECT_NE(opened.bundle->LoadAsset<AudioClip>("Click"), nullptr);

  auto missing = AssetBundle::LoadFromFile((folder / "absent").string());
  EXPECT_FALSE(missing);
  // The error has to mention the file, so that a failed load can be traced to its path.
  EXPECT_NE(missing.error.find("absent"), std::string::npos) << missing.error;
  std::filesystem::remove_all(folder);
}

TEST_F(AssetBundleTest, EveryTruncationOfABundleIsRefused) {
  const Bytes whole = Sample();
  // Tries each proper prefix, from no bytes up to one byte short of the whole. The cut therefore
  // falls once at every place in the format: inside the header, a length, a name or a body.
  for (std::size_t length = 0; length < whole.size(); ++length) {
    auto result = AssetBundle::LoadFromMemory(std::span(whole.data(), length));
    ASSERT_FALSE(result) << "length " << length;
    EXPECT_FALSE(result.error.empty());
  }
  // A refused load must not leave a half-read bundle in the list of open ones.
  EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
}

// Little-endian pieces for hand-made bundles.
struct Build {
  // Each piece is appended here and returns the builder, so calls chain in file order. Nothing is
  // checked against anything else, which lets a case announce a count or a length that its bytes
  // do not honour.
  Bytes bytes;
  Build& U8(std::uint8_t v) {
    bytes.push_back(v);
    return *this;
  }
  // The lowest byte goes first: 2000 is 0x7D0 and becomes D0 07 00 00.
  Build& U32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    return *this;
  }
  // The cast keeps the two's complement bits, so -1 is written as four FF bytes.
  Build& I32(std::int32_t v) { return U32(static_cast<std::uint32_t>(v)); }
  // Writes the float's bit pattern rather than its rounded value: 1.0 is 0x3F800000 and becomes 00
  // 00 80 3F.
  Build& F32(float v) { return U32(std::bit_cast<std::uint32_t>(v)); }
  // A length and then the characters, with no terminator: "gone" takes eight bytes, 04 00 00 00
  // and its four letters.
  Build& Str(const std::string& s) {
    U32(static_cast<std::uint32_t>(s.size()));
    bytes.insert(bytes.end(), s.begin(), s.end());
    return *this;
  }
  // The mark "VBND", version 1, the bundle's name and the number of entries to follow. The count
  // is written as given, so the caller must add that many entries for a well-formed bundle.
  Build& Header(std::uint32_t count, const std::string& name = "b") {
    bytes.insert(bytes.end(), {'V', 'B', 'N', 'D', 1, 0});
    return Str(name).U32(count);
  }
  // An entry is its kind, its name, the size of its body and the body. The size is taken from the
  // body and so always matches; cases with a false size write these pieces themselves. Kinds used
  // by name below are 2 for a texture, 3 for a sprite, 4 for audio and 5 for a material.
  Build& Entry(std::uint8_t kind, const std::string& name, const Bytes& body) {
    U8(kind).Str(name).U32(static_cast<std::uint32_t>(body.size()));
    bytes.insert(bytes.end(), body.begin(), body.end());
    return *this;
  }
};

// The body of a texture entry with no image data. Within this namespace the function hides the
// engine's type of the same name, so it has to stay below the test that calls
// LoadAllAssets<Texture>.
Bytes Texture(std::int32_t width, std::int32_t height) { return Build().I32(width).I32(height).U32(0).bytes; }

TEST_F(AssetBundleTest, CorruptBundlesAreRefusedWithAReason) {
  // Every ordered comparison with NaN is false, so a test for a negative length would let it
  // through. It needs a check of its own, with its own reason.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Each row breaks one rule and leaves the bytes before it well formed, so the reader gets as far
  // as that rule. In "texture data past body" a 1 by 1 texture announces 9 bytes of data, but its
  // 12-byte body ends right after that number. In "audio left over" the body is 5 bytes where the
  // length takes 4. The huge counts and lengths must be measured against the bytes that remain,
  // not reserved up front.
  const struct {
    const char* label;
    Bytes bytes;
    const char* reason;
  } cases[] = {
      {"empty", {}, "not an asset bundle"},
      {"other file", {'P', 'K', 3, 4, 0, 0, 0, 0}, "not an asset bundle"},
      {"newer version", {'V', 'B', 'N', 'D', 2, 0}, "unsupported bundle version 2"},
      {"no name", Build().Header(0, "").bytes, "without a name"},
      {"huge count", Build().Header(0xffffffff).bytes, "truncated"},
      {"huge string", Build().Header(1).U8(1).U32(0xfffffff0).bytes, "truncated"},
      {"huge body", Build().Header(1).U8(1).Str("a").U32(0x7fffffff).bytes, "truncated"},
      {"unknown kind", Build().Header(1).Entry(99, "a", {}).bytes, "unknown asset kind"},
      {"trailing byte", Build().Header(0).U8(0).bytes, "data after the last asset"},
      {"duplicate", Build().Header(2).Entry(6, "a", {}).Entry(6, "a", {}).bytes, "a second asset 'a'"},
      {"negative texture", Build().Header(1).Entry(2, "t", Texture(-1, 4)).bytes, "texture size"},
      {"giant texture", Build().Header(1).Entry(2, "t", Texture(1 << 20, 4)).bytes, "texture size"},
      {"texture data past body", Build().Header(1).Entry(2, "t", Build().I32(1).I32(1).U32(9).bytes).bytes,
       "truncated"},
      {"audio not a number", Build().Header(1).Entry(4, "a", Build().F32(nan).bytes).bytes, "not finite"},
      {"audio negative", Build().Header(1).Entry(4, "a", Build().F32(-1).bytes).bytes, "negative clip length"},
      {"audio left over", Build().Header(1).Entry(4, "a", Build().F32(1).U8(0).bytes).bytes,
       "data after the asset's end"},
      {"sprite without its texture",
       Build().Header(1).Entry(3, "s", Build().Str("gone").F32(0).F32(0).F32(1).F32(1).F32(0).F32(0).F32(1).bytes)
           .bytes,
       "missing texture 'gone'"},
      {"material without its texture",
       Build().Header(1).Entry(5, "m", Build().Str("Standard").I32(2000).U32(0).U32(0).U32(1).Str("_MainTex")
                                           .Str("gone").F32(0).F32(0).F32(1).F32(1).bytes)
           .bytes,
       "missing texture 'gone'"},
      {"material count past body", Build().Header(1).Entry(5, "m", Build().Str("S").I32(0).U32(1000).bytes).bytes,
       "truncated"},
  };
  for (const auto& c : cases) {
    auto result = AssetBundle::LoadFromMemory(c.bytes);
    EXPECT_FALSE(result) << c.label;
    // The reason is matched as part of the message, so the reader may add details around it.
    EXPECT_NE(result.error.find(c.reason), std::string::npos) << c.label << ": " << result.error;
  }
  EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
}

TEST_F(AssetBundleTest, BuiltInResourcesLoadByPathAndKind) {
  auto music = std::make_shared<AudioClip>("title_bgm", 60.0f);
  Resources::Register("Sound/title_bgm", music);
  Resources::Register("World", std::make_shared<TemplateAsset>("World"));
  EXPECT_EQ(Resources::Load<AudioClip>("Sound/title_bgm"), music);
  // The path exists but holds another kind, which gives null just as an unknown path does.
  EXPECT_EQ(Resources::Load<TextAsset>("Sound/title_bgm"), nullptr);
  EXPECT_EQ(Resources::Load<AudioClip>("Sound/other"), nullptr);
  // The asset was registered without its template. Adding the template afterwards is enough, since
  // the lookup is made on each load.
  EXPECT_EQ(Resources::Load<TemplateAsset>("World"), nullptr) << "no factory named World";
  RegisterTemplate("World");
  EXPECT_NE(Resources::Load<TemplateAsset>("World"), nullptr);
}

}  // namespace
}  // namespace engine
