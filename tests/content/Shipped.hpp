// The shipped data and files, and the checks that a reference into them leads somewhere.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "platform/Files.hpp"
#include "rules/utils/GameData.hpp"
#include "rules/utils/globalVariables.hpp"
#include "rules/utils/stringtools.hpp"

namespace test {

class Shipped : public testing::Test {
 protected:
  void ExpectFile(const std::string& path) const { EXPECT_TRUE(files_.Exists(path)) << "no file " << path; }

  void ExpectText(const std::string& key) const {
    EXPECT_NE(texts_[key][DEFINED_LANGUAGE].Text(), "") << "no text " << key;
  }

  /// The instances that have a folder, whether listed or not.
  std::set<std::string> InstanceFolders() const {
    std::set<std::string> ids;
    for (const std::string& path : files_.List("instances")) {
      if (const auto steps = utils::split("/", path); steps.size() == 4) ids.insert(steps[2]);
    }
    return ids;
  }

  /// The ids run from 1 without a gap, at least as far as given.
  template <class Row>
  static void ExpectNumbered(const utils::Repository<Row>& rows, int least) {
    EXPECT_GE(std::ssize(rows), least);
    int expected = 0;
    for (const auto& [id, row] : rows) ASSERT_EQ(id, ++expected) << "a gap in the ids";
  }

  /// Each name is an element, "0", or one of the others given.
  static void ExpectElements(const utils::List& names, std::set<std::string> others = {}) {
    others.insert({"0", "Fire", "Water", "Wood", "Light", "Dark"});
    for (const std::string& name : names) EXPECT_TRUE(others.contains(name)) << "no element " << name;
  }

  /// Following `next` from a row reaches only rows that exist, and never comes back to one on the way.
  template <class Row, class Next>
  static void ExpectChainEnds(const utils::Repository<Row>& rows, int id, const Next& next, std::set<int> way = {}) {
    ASSERT_TRUE(rows.contains(id)) << "no row " << id;
    ASSERT_TRUE(way.insert(id).second) << "a cycle through " << id;
    for (const int following : next(rows.at(id))) {
      if (following != 0) ExpectChainEnds(rows, following, next, way);
    }
  }

  const platform::Directory files_{platform::DefaultResourceDirectory()};
  const platform::Json texts_ = files_.ReadJson("repository/localization_data.json");
  const utils::GameData data_{[this](const std::string& name) {
    const platform::Json repository = files_.ReadJson(name + ".json");
    EXPECT_TRUE(repository.IsObject()) << "no repository " << name;
    return repository;
  }};
};

}  // namespace test
