#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/singleton.h"
#include "platform/files.h"
#include "platform/renderer.h"
#include "platform/trace.h"

// The textures of the image files, each loaded on its first request and then shared by everyone who names
// the file. Names match without regard to letter case; an index, once given, names the same texture until
// Release.
class TextureManager : public Singleton<TextureManager> {
 public:
  static constexpr int kCapacity = 50;

  TextureManager(plat::Files& files, plat::Trace& trace);
  virtual ~TextureManager();

  bool Init();
  // Frees every texture; they must go before the renderer that made them.
  void Release();

  // The index of the file's texture, loading it on first use (through the renderer of GetGraphics); -1 and a
  // trace line when it cannot be loaded (a later request tries again) or the table is full.
  int GetOrLoad(std::string_view name);
  // The texture at the index, or null for an index that names none.
  const plat::Texture* GetTexture(int index) const;

 private:
  struct Entry {
    std::string name;
    std::unique_ptr<plat::Texture> texture;
  };

  std::unique_ptr<plat::Texture> Load(std::string_view name) const;

  plat::Files& files_;
  plat::Trace& trace_;
  std::vector<Entry> entries_;
};

inline TextureManager* GetTextureManager() { return TextureManager::Instance(); }
