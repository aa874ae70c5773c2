# add_program(<name> <source>... [M32] [LIBS <lib>...])
#
# Builds one deliverable executable named exactly <name> into bin/. Every
# program gets the large-stack start-up layer and the check of its output at
# exit of common/ compiled in (as sources, so that 32-bit programs get 32-bit
# copies of them) and sees the headers of common/.
function(add_program name)
  cmake_parse_arguments(P "M32" "" "LIBS" ${ARGN})
  add_executable(${name} ${P_UNPARSED_ARGUMENTS} ${COMMON_DIR}/big_stack.cpp
                 ${COMMON_DIR}/output_check.cpp)
  target_include_directories(${name} PRIVATE ${COMMON_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(P_M32)
    target_compile_options(${name} PRIVATE -m32)
    target_link_options(${name} PRIVATE -m32)
    if(SANITIZE AND RUN32_RUNNER)
      # Under user-mode emulation the address sanitizer cannot lay out its
      # 32-bit shadow memory: such a host gets the undefined-behaviour
      # sanitizer alone for 32-bit programs.
      target_compile_options(${name} PRIVATE -fno-sanitize=address)
      target_link_options(${name} PRIVATE -fno-sanitize=address)
    endif()
  endif()
  if(P_LIBS)
    target_link_libraries(${name} PRIVATE ${P_LIBS})
  endif()
endfunction()

# Time-outs of the tests catch hangs only: each is at least ten times what its
# test (or run) takes in the plain build on an idle machine. The sanitizer
# build, up to about six times slower, stretches them all by that much
# (CTest's and those inside the scripts).
if(SANITIZE)
  set(TEST_TIMEOUT_SCALE 6)
else()
  set(TEST_TIMEOUT_SCALE 1)
endif()

# add_program_test(<name> <script> LABELS <label>... [ARGS ...] [TIMEOUT s])
#
# Registers a Python test script that drives the built programs as processes.
# The script receives the bin directory through --bin.
function(add_program_test name script)
  cmake_parse_arguments(T "" "TIMEOUT" "LABELS;ARGS" ${ARGN})
  add_test(NAME ${name}
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/${script}
                   --bin ${PROGRAM_BIN_DIR} ${T_ARGS})
  set(timeout 600)
  if(T_TIMEOUT)
    set(timeout ${T_TIMEOUT})
  endif()
  math(EXPR timeout "${timeout} * ${TEST_TIMEOUT_SCALE}")
  # A script none of whose tests ran ends with status 77 (testkit/progtest.py).
  set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}" TIMEOUT ${timeout} SKIP_RETURN_CODE 77
      ENVIRONMENT "PYTHONPATH=${PROJECT_SOURCE_DIR}/testkit;PYTHONDONTWRITEBYTECODE=1;RUN32=${RUN32_RUNNER};TEST_TIMEOUT_SCALE=${TEST_TIMEOUT_SCALE}")
endfunction()

# add_test_helper(<name> <source>... [M32]): an executable that only the tests
# use; it is built like a program but lands in testbin/, not bin/.
function(add_test_helper name)
  add_program(${name} ${ARGN})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/testbin)
endfunction()
