#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "framework/core/exceptions.h"
#include "framework/helpers/json.h"
#include "game/progression/cells.h"

namespace Velora::Application::Managers {

inline constexpr int kCellsOnPage = 8;

struct GridPageInfo {
  int index = 0;
  Entities::BaseCell::LockedType defaultLockedType = Entities::BaseCell::LockedType::None;
  VELORA_FIELDS(index, defaultLockedType)
};

// An entry for a cell that differs from its page.
struct GridCellInfo {
  int index = 0;                                                                     // in the whole grid
  Entities::BaseCell::LockedType lockedType = Entities::BaseCell::LockedType::None;  // None: the page's
  Entities::BaseCell::State defaultState = Entities::BaseCell::State::Locked;  // until something is saved
  VELORA_FIELDS(index, lockedType, defaultState)
};

struct CloakroomPageInfo : GridPageInfo {
  int price = 0;  // gems for each cell
  VELORA_DERIVED_FIELDS(GridPageInfo, price)
};

struct CloakroomCellInfo : GridCellInfo {
  bool isDefaultClothSet = false;  // part of the format; nothing reads it
  bool isFirstItem = false;        // the player owns it from the start
  VELORA_DERIVED_FIELDS(GridCellInfo, isDefaultClothSet, isFirstItem)
};

// Where a grid is and what its errors call it.
struct GridSource {
  const char* path;
  const char* countError;
  const char* title;
};

// The layout of a store, eight cells a page. `Page::kSource` is its GridSource.
template <class Page, class Cell>
class StoreGrid {
 public:
  static StoreGrid Load() {
    auto grid = Json::DeserializeFile<StoreGrid>(Page::kSource.path);
    grid.Initialize();
    return grid;
  }

  // Checks, sorts and indexes what was read.
  void Initialize() {
    if (pagesCount != std::ssize(pages)) throw Exceptions::Exception(Named(Page::kSource.countError));
    std::ranges::sort(pages, {}, &Page::index);
    cellsByIndex_.clear();
    for (const Page& page : pages) CheckLockedType("page", page.index, page.defaultLockedType);
    for (const Cell& cell : cells) {
      CheckLockedType("cell", cell.index, cell.lockedType);
      if (!cellsByIndex_.emplace(cell.index, cell).second) Fail("cell", cell.index, "it is listed twice");
    }
  }

  int cellsCount() const { return pagesCount * kCellsOnPage; }

  const Page& GetPage(int position) const {
    if (position < 0 || position >= std::ssize(pages)) FailPage(position);
    return pages[position];
  }
  const Page& GetPageOfCell(int cellIndex) const { return GetPage(cellIndex / kCellsOnPage); }
  // For a grid whose pages are numbered on from another's.
  const Page& GetPageByIndex(int index) const {
    const auto page = std::ranges::find(pages, index, &Page::index);
    if (page == pages.end()) FailPage(index);
    return *page;
  }

  // Null for a cell that follows its page.
  const Cell* GetCell(int index) const {
    const auto found = cellsByIndex_.find(index);
    return found == cellsByIndex_.end() ? nullptr : &found->second;
  }

  // Runs `check`, and adds the grid and the cell to what it throws.
  template <class Check>
  static void CheckCell(int index, Check check) {
    try {
      check();
    } catch (const std::exception& error) {
      Fail("cell", index, error.what());
    }
  }

  int pagesCount = 0;
  std::vector<Page> pages;
  std::vector<Cell> cells;
  VELORA_FIELDS(pagesCount, pages, cells)

 private:
  using LockedType = Entities::BaseCell::LockedType;

  static void CheckLockedType(const char* what, int index, LockedType type) {
    if (type < LockedType::None || type > LockedType::Duel) {
      Fail(what, index, "there is no lock type " + std::to_string(static_cast<int>(type)));
    }
  }

  [[noreturn]] static void Fail(const char* what, int index, const std::string& problem) {
    throw Exceptions::Exception(std::string(Page::kSource.path) + ", " + what + ' ' + std::to_string(index) +
                                ": " + problem);
  }

  [[noreturn]] static void FailPage(int number) {
    throw Exceptions::Exception(
        Named(Page::kSource.title + (" page " + std::to_string(number)) + " not exist!"));
  }

  // A grid is read once and asked for long after, so every error says which file it comes from.
  static std::string Named(const std::string& problem) {
    return std::string(Page::kSource.path) + ": " + problem;
  }

  std::map<int, Cell> cellsByIndex_;
};

}  // namespace Velora::Application::Managers
