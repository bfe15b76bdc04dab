# CTest labels written in the test sources themselves. A line
#
#   // Test labels: threads
#
# in a test file gives every test of the suites that file defines those labels (a list
# separated by spaces or commas), so that `ctest -L threads` runs them; a new test added
# to such a file carries its labels at once. Run by ctest when it reads the tests, after
# the discovered test lists are known (SILTBOX_TEST_LISTS names their variables), and
# reading the sources afresh each time, so a new or changed mark needs no reconfiguring.
#
# Suites are found by their test macros at the start of a line: TEST, TEST_F, TEST_P and
# the typed forms. A discovered name is "Suite.Name", "Prefix/Suite.Name/N" for a
# parameterised suite, or "Suite/N.Name" for a typed one.

file(GLOB_RECURSE test_sources "${SILTBOX_TEST_ROOT}/*.cpp")
set(labelled_suites "")
foreach(source IN LISTS test_sources)
  file(STRINGS "${source}" marks REGEX "^// Test labels: ")
  if(NOT marks)
    continue()
  endif()
  list(GET marks 0 mark)
  string(REGEX REPLACE "^// Test labels: *" "" labels "${mark}")
  string(REGEX REPLACE "[ ,]+" ";" labels "${labels}")
  list(REMOVE_ITEM labels "")
  file(STRINGS "${source}" definitions REGEX "^(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)\\([A-Za-z0-9_]+,")
  foreach(definition IN LISTS definitions)
    string(REGEX REPLACE "^[A-Z_]+\\(([A-Za-z0-9_]+),.*" "\\1" suite "${definition}")
    foreach(label IN LISTS labels)
      list(APPEND "labels_of_${suite}" "${label}")
    endforeach()
    list(APPEND labelled_suites "${suite}")
  endforeach()
endforeach()
list(REMOVE_DUPLICATES labelled_suites)

foreach(list_name IN LISTS SILTBOX_TEST_LISTS)
  foreach(test_name IN LISTS ${list_name})
    # The part before the first dot, split at its slashes: one of them is the suite.
    string(REGEX REPLACE "\\..*" "" head "${test_name}")
    string(REPLACE "/" ";" parts "${head}")
    set(labels "")
    foreach(part IN LISTS parts)
      list(FIND labelled_suites "${part}" found)
      if(found GREATER -1)
        list(APPEND labels ${labels_of_${part}})
      endif()
    endforeach()
    if(labels)
      list(REMOVE_DUPLICATES labels)
      set_tests_properties("${test_name}" PROPERTIES LABELS "${labels}")
    endif()
  endforeach()
endforeach()
