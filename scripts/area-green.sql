-- A prepared data folder for scripts/area-green.script: the intro seen, the
-- debug unlock of eco points on, and a saved world past Coco's greeting with
-- a grown pioneer tree in Area 1, so its free tiles are fertile.
CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);
INSERT OR REPLACE INTO preferences VALUES ('Video_Played_Intro', 2, 1);
INSERT OR REPLACE INTO preferences VALUES ('DebugOption: UnlockEcoPoints', 2, 1);
INSERT OR REPLACE INTO preferences VALUES ('SaveFile', 1, CAST('{
  "$id": "1",
  "$type": "Canopy.Snapshot, Canopy",
  "World": {
    "$id": "2",
    "$type": "Canopy.World, Canopy",
    "IsCameraPositionSet": true,
    "CameraPosition": {
      "x": 8.45,
      "y": 0,
      "z": 6.4
    },
    "Raids": {
      "$id": "3",
      "$type": "System.Collections.Generic.List`1[[Canopy.Raid, Canopy]], System.Private.CoreLib",
      "$values": [
        {
          "$id": "4",
          "$type": "Canopy.Raid, Canopy",
          "ViewGuid": "e015927f-e20d-4af4-a791-083b1be74c0f",
          "ActiveIndex": -1,
          "CompletedDate": "0001-01-01T00:00:00Z",
          "Type": "4bbbf6d5-99d8-443e-8b99-6a7a62e48469",
          "nodes": {
            "$id": "5",
            "$type": "System.Collections.Generic.List`1[[Canopy.RaidNode, Canopy]], System.Private.CoreLib",
            "$values": [
              {
                "$id": "6",
                "$type": "Canopy.RaidNode, Canopy",
                "Scenario": "ec750308-8cb4-4d49-9a14-6f7c17781f7c",
                "UnitEntities": {
                  "$id": "7",
                  "$type": "System.Collections.Generic.List`1[[Canopy.RaidUnitEntity, Canopy]], System.Private.CoreLib",
                  "$values": [
                    {
                      "$id": "8",
                      "$type": "Canopy.RaidUnitEntity, Canopy",
                      "EntityType": "78725e04-6751-45bc-8050-f23dba82aed4",
                      "CurrentJob": null,
                      "currentNotificationID": "",
                      "IsBeaten": false,
                      "RaidEntityType": "78725e04-6751-45bc-8050-f23dba82aed4"
                    },
                    {
                      "$id": "9",
                      "$type": "Canopy.RaidUnitEntity, Canopy",
                      "EntityType": "78725e04-6751-45bc-8050-f23dba82aed4",
                      "CurrentJob": null,
                      "currentNotificationID": "",
                      "IsBeaten": false,
                      "RaidEntityType": "78725e04-6751-45bc-8050-f23dba82aed4"
                    }
                  ]
                },
                "TimeLeft": 900
              },
              {
                "$id": "10",
                "$type": "Canopy.RaidNode, Canopy",
                "Scenario": "e9a91c87-9fe3-4918-9d7c-148db73d024f",
                "UnitEntities": {
                  "$id": "11",
                  "$type": "System.Collections.Generic.List`1[[Canopy.RaidUnitEntity, Canopy]], System.Private.CoreLib",
                  "$values": [
                    {
                      "$id": "12",
                      "$type": "Canopy.RaidUnitEntity, Canopy",
                      "EntityType": "71e76f11-82c3-45da-ab16-2029a0f8a178",
                      "CurrentJob": null,
                      "currentNotificationID": "",
                      "IsBeaten": false,
                      "RaidEntityType": "71e76f11-82c3-45da-ab16-2029a0f8a178"
                    },
                    {
                      "$id": "13",
                      "$type": "Canopy.RaidUnitEntity, Canopy",
                      "EntityType": "78725e04-6751-45bc-8050-f23dba82aed4",
                      "CurrentJob": null,
                      "currentNotificationID": "",
                      "IsBeaten": false,
                      "RaidEntityType": "78725e04-6751-45bc-8050-f23dba82aed4"
                    },
                    {
                      "$id": "14",
                      "$type": "Canopy.RaidUnitEntity, Canopy",
                      "EntityType": "71e76f11-82c3-45da-ab16-2029a0f8a178",
                      "CurrentJob": null,
                      "currentNotificationID": "",
                      "IsBeaten": false,
                      "RaidEntityType": "71e76f11-82c3-45da-ab16-2029a0f8a178"
                    }
                  ]
                },
                "TimeLeft": 1800
              }
            ]
          },
          "HasPendingReward": false
        },
        {
          "$id": "15",
          "$type": "Canopy.Raid, Canopy",
          "ViewGuid": "bbba3f98-ad59-44f3-9005-cbef56b91fd0",
          "ActiveIndex": -1,
          "CompletedDate": "0001-01-01T00:00:00Z",
          "Type": "2395241a-605c-4ab5-91b7-3cdec64cb4a6",
          "nodes": {
            "$id": "16",
            "$type": "System.Collections.Generic.List`1[[Canopy.RaidNode, Canopy]], System.Private.CoreLib",
            "$values": [
              {
                "$id": "17",
                "$type": "Canopy.RaidNode, Canopy",
                "Scenario": "2fabe960-06b0-4b48-94e5-e6e17124592a",
                "UnitEntities": {
                  "$id": "18",
                  "$type": "System.Collections.Generic.List`1[[Canopy.RaidUnitEntity, Canopy]], System.Private.CoreLib",
                  "$values": [
                    {
                      "$id": "19",
                      "$type": "Canopy.RaidUnitEntity, Canopy",
                      "EntityType": "cca3df65-852b-40f9-a877-d86b6104a8c4",
                      "CurrentJob": null,
                      "currentNotificationID": "",
                      "IsBeaten": false,
                      "RaidEntityType": "cca3df65-852b-40f9-a877-d86b6104a8c4"
                    },
                    {
                      "$id": "20",
                      "$type": "Canopy.RaidUnitEntity, Canopy",
                      "EntityType": "cca3df65-852b-40f9-a877-d86b6104a8c4",
                      "CurrentJob": null,
                      "currentNotificationID": "",
                      "IsBeaten": false,
                      "RaidEntityType": "cca3df65-852b-40f9-a877-d86b6104a8c4"
                    }
                  ]
                },
                "TimeLeft": 1200
              },
              {
                "$id": "21",
                "$type": "Canopy.RaidNode, Canopy",
                "Scenario": "8cc3d383-5f94-42ed-a3bb-de308c3841e9",
                "UnitEntities": {
                  "$id": "22",
                  "$type": "System.Collections.Generic.List`1[[Canopy.RaidUnitEntity, Canopy]], System.Private.CoreLib",
                  "$values": [
                    {
                      "$id": "23",
                      "$type": "Canopy.RaidUnitEntity, Canopy",
                      "EntityType": "b6cb5066-e3fe-4deb-b7b0-b556329fdbad",
                      "CurrentJob": null,
                      "currentNotificationID": "",
                      "IsBeaten": false,
                      "RaidEntityType": "b6cb5066-e3fe-4deb-b7b0-b556329fdbad"
                    },
                    {
                      "$id": "24",
                      "$type": "Canopy.RaidUnitEntity, Canopy",
                      "EntityType": "cca3df65-852b-40f9-a877-d86b6104a8c4",
                      "CurrentJob": null,
                      "currentNotificationID": "",
                      "IsBeaten": false,
                      "RaidEntityType": "cca3df65-852b-40f9-a877-d86b6104a8c4"
                    }
                  ]
                },
                "TimeLeft": 1800
              },
              {
                "$id": "25",
                "$type": "Canopy.RaidNode, Canopy",
                "Scenario": "01207c17-c099-4c19-b376-25d84739fc8a",
                "UnitEntities": {
                  "$id": "26",
                  "$type": "System.Collections.Generic.List`1[[Canopy.RaidUnitEntity, Canopy]], System.Private.CoreLib",
                  "$values": [
                    {
                      "$id": "27",
                      "$type": "Canopy.RaidUnitEntity, Canopy",
                      "EntityType": "b6cb5066-e3fe-4deb-b7b0-b556329fdbad",
                      "CurrentJob": null,
                      "currentNotificationID": "",
                      "IsBeaten": false,
                      "RaidEntityType": "b6cb5066-e3fe-4deb-b7b0-b556329fdbad"
                    },
                    {
                      "$id": "28",
                      "$type": "Canopy.RaidUnitEntity, Canopy",
                      "EntityType": "cca3df65-852b-40f9-a877-d86b6104a8c4",
                      "CurrentJob": null,
                      "currentNotificationID": "",
                      "IsBeaten": false,
                      "RaidEntityType": "cca3df65-852b-40f9-a877-d86b6104a8c4"
                    },
                    {
                      "$id": "29",
                      "$type": "Canopy.RaidUnitEntity, Canopy",
                      "EntityType": "b6cb5066-e3fe-4deb-b7b0-b556329fdbad",
                      "CurrentJob": null,
                      "currentNotificationID": "",
                      "IsBeaten": false,
                      "RaidEntityType": "b6cb5066-e3fe-4deb-b7b0-b556329fdbad"
                    }
                  ]
                },
                "TimeLeft": 3600
              }
            ]
          },
          "HasPendingReward": false
        }
      ]
    },
    "Achievements": {
      "$id": "30",
      "$type": "System.Collections.Generic.List`1[[Canopy.Achievement, Canopy]], System.Private.CoreLib",
      "$values": [
        {
          "$id": "31",
          "$type": "Canopy.Achievement, Canopy",
          "Type": "678041ae-1532-499b-a31c-8642a469bf9c",
          "Progression": 0,
          "TimesCompleted": 0
        },
        {
          "$id": "32",
          "$type": "Canopy.Achievement, Canopy",
          "Type": "45822739-01c5-4e0e-86be-9da28d9c733f",
          "Progression": 0,
          "TimesCompleted": 0
        },
        {
          "$id": "33",
          "$type": "Canopy.Achievement, Canopy",
          "Type": "ab744886-94d4-470d-8582-6c19bf759ee2",
          "Progression": 0,
          "TimesCompleted": 0
        },
        {
          "$id": "34",
          "$type": "Canopy.Achievement, Canopy",
          "Type": "e5b04f79-6a73-46f8-bba5-07b610cd334a",
          "Progression": 0,
          "TimesCompleted": 0
        },
        {
          "$id": "35",
          "$type": "Canopy.Achievement, Canopy",
          "Type": "01eea82f-8457-4f8b-8c8a-5e42b2c10389",
          "Progression": 0,
          "TimesCompleted": 0
        },
        {
          "$id": "36",
          "$type": "Canopy.Achievement, Canopy",
          "Type": "a3c296af-ecc7-4051-8df2-0a76618853d2",
          "Progression": 0,
          "TimesCompleted": 0
        },
        {
          "$id": "37",
          "$type": "Canopy.Achievement, Canopy",
          "Type": "e03abdbb-ad35-49a4-a728-1896d5975162",
          "Progression": 0,
          "TimesCompleted": 0
        },
        {
          "$id": "38",
          "$type": "Canopy.Achievement, Canopy",
          "Type": "60278a1a-bd77-43ae-8c6a-065ed668d170",
          "Progression": 0,
          "TimesCompleted": 0
        },
        {
          "$id": "39",
          "$type": "Canopy.Achievement, Canopy",
          "Type": "e9dc004c-b787-4be8-abd7-28da5e67fac3",
          "Progression": 0,
          "TimesCompleted": 0
        },
        {
          "$id": "40",
          "$type": "Canopy.Achievement, Canopy",
          "Type": "2697ffac-0e65-4bd4-995e-c7bffc8de218",
          "Progression": 0,
          "TimesCompleted": 0
        },
        {
          "$id": "41",
          "$type": "Canopy.Achievement, Canopy",
          "Type": "1b13969f-46ac-4c13-9ba4-2be7b6d40822",
          "Progression": 0,
          "TimesCompleted": 0
        },
        {
          "$id": "42",
          "$type": "Canopy.Achievement, Canopy",
          "Type": "c59cf31a-7fa4-4ed5-b95b-a5c0119c7ccc",
          "Progression": 0,
          "TimesCompleted": 0
        },
        {
          "$id": "43",
          "$type": "Canopy.Achievement, Canopy",
          "Type": "d96ed671-f059-423a-b67b-819fa6d72d71",
          "Progression": 0,
          "TimesCompleted": 0
        },
        {
          "$id": "44",
          "$type": "Canopy.Achievement, Canopy",
          "Type": "5a80128f-a134-4db3-84d9-fd30757672cf",
          "Progression": 0,
          "TimesCompleted": 0
        },
        {
          "$id": "45",
          "$type": "Canopy.Achievement, Canopy",
          "Type": "731cc727-c7f4-4833-86b4-f3001b74139d",
          "Progression": 1,
          "TimesCompleted": 0
        },
        {
          "$id": "46",
          "$type": "Canopy.Achievement, Canopy",
          "Type": "9729091d-0970-438f-bd7b-d8edb4ecafce",
          "Progression": 0,
          "TimesCompleted": 0
        }
      ]
    },
    "TemplateName": "",
    "LastSaveTimeStamp": "2026-12-28T03:22:35.7811361Z",
    "LastNewsfeedCheckTimeStap": "2000-01-01T00:00:00Z",
    "Stats": {
      "$id": "47",
      "$type": "Canopy.Stats, Canopy",
      "destructableStatTrackers": {
        "$id": "48",
        "$type": "Canopy.StatsTracker`1[[Canopy.DestructableType, Canopy]], Canopy",
        "trackers": {
          "$id": "49",
          "$type": "System.Collections.Generic.List`1[[Canopy.StatsTracker`1+Tracker[[Canopy.DestructableType, Canopy]], Canopy]], System.Private.CoreLib",
          "$values": []
        }
      },
      "SecondsPlayedTotal": 14.516618,
      "SecondsPlayedInGame": 14.3832855,
      "SimulatedSessionsPlayed": 0
    },
    "Inventory": {
      "$id": "50",
      "$type": "Canopy.Inventory, Canopy",
      "slotUpgradeIndices": {
        "$id": "51",
        "$type": "System.Collections.Generic.List`1[[System.Collections.Generic.KeyValuePair`2[[Canopy.Inventory+InventoryType, Canopy],[System.Int32, System.Private.CoreLib]], System.Private.CoreLib]], System.Private.CoreLib",
        "$values": [
          {
            "Key": "Backpack",
            "Value": 0
          },
          {
            "Key": "Water",
            "Value": 0
          }
        ]
      },
      "serializedItems": {
        "$id": "52",
        "$type": "System.Collections.Generic.List`1[[Canopy.Inventory+SerializableItemInInventory, Canopy]], System.Private.CoreLib",
        "$values": [
          {
            "$id": "53",
            "$type": "Canopy.Inventory+SerializableItemInInventory, Canopy",
            "ItemType": "6f1c2a9e-3d4b-4f6a-9b1e-5a7c8d2e4f10",
            "Amount": 25
          }
        ]
      },
      "items": {
        "$id": "54",
        "$type": "System.Collections.Generic.List`1[[Canopy.ItemType, Canopy]], System.Private.CoreLib",
        "$values": []
      },
      "currentIndex": 0,
      "amountOfItems": 0
    },
    "HasRestoredHardCurrency": true,
    "Progression": {
      "$id": "55",
      "$type": "Canopy.Progression, Canopy",
      "keys": {
        "$id": "56",
        "$type": "System.Collections.Generic.HashSet`1[[Canopy.ProgressionKey, Canopy]], System.Private.CoreLib",
        "$values": [
          {
            "$id": "57",
            "$type": "Canopy.ProgressionKey, Canopy",
            "guid": "5406ef28-2dd7-47c1-b122-745c08be302d"
          }
        ]
      }
    },
    "Experience": 0,
    "ExperienceLevel": 1,
    "PendingExperienceLevelIncrease": 0,
    "Collectables": {
      "$id": "58",
      "$type": "System.Collections.Generic.List`1[[Canopy.Collectable, Canopy]], System.Private.CoreLib",
      "$values": []
    },
    "AnimalFactTracker": {
      "$id": "59",
      "$type": "Canopy.StatsTracker`1[[Canopy.AnimalType, Canopy]], Canopy",
      "trackers": {
        "$id": "60",
        "$type": "System.Collections.Generic.List`1[[Canopy.StatsTracker`1+Tracker[[Canopy.AnimalType, Canopy]], Canopy]], System.Private.CoreLib",
        "$values": []
      }
    },
    "OrderManager": {
      "$id": "61",
      "$type": "Canopy.OrderManager, Canopy",
      "ActiveOrders": {
        "$id": "62",
        "$type": "System.Collections.Generic.List`1[[Canopy.Order, Canopy]], System.Private.CoreLib",
        "$values": []
      },
      "timeTillNextOrder": 0,
      "totalOrdersCreated": 0
    },
    "FactableCollections": {
      "$id": "63",
      "$type": "System.Collections.Generic.List`1[[Canopy.FactablesCollectionData, Canopy]], System.Private.CoreLib",
      "$values": [
        {
          "$id": "64",
          "$type": "Canopy.FactablesCollectionData, Canopy",
          "Guid": "bde935e0-8b09-4fde-a6bd-4a0457a6bb16",
          "IsRewardCollected": false
        },
        {
          "$id": "65",
          "$type": "Canopy.FactablesCollectionData, Canopy",
          "Guid": "cc5953f4-12c3-4dcc-9304-22c45f64fabe",
          "IsRewardCollected": false
        }
      ]
    },
    "Quests": {
      "$id": "66",
      "$type": "System.Collections.Generic.List`1[[Canopy.Quest, Canopy]], System.Private.CoreLib",
      "$values": [
        {
          "$id": "67",
          "$type": "Canopy.Quest, Canopy",
          "Requirements": {
            "$id": "68",
            "$type": "System.Collections.Generic.List`1[[Canopy.QuestRequirement, Canopy]], System.Private.CoreLib",
            "$values": [
              {
                "$id": "69",
                "$type": "Canopy.RemoveDestructableEntityQuestRequirement, Canopy",
                "autoCompleteQuest": false,
                "useTitleOverride": false,
                "titleOverride": "",
                "forcedCompletion": false,
                "DestructableTypes": {
                  "$id": "70",
                  "$type": "System.Collections.Generic.List`1[[Canopy.DestructableType, Canopy]], System.Private.CoreLib",
                  "$values": [
                    "46931cd9-c07d-4a24-a34e-aaabffe354ea"
                  ]
                },
                "AmountNeeded": 1,
                "CurrentAmount": 0
              }
            ]
          },
          "IsCompletionShowed": false,
          "QuestType": "2918343e-0569-4184-9b2b-97024e8fdb79",
          "IsNew": false,
          "IsRewardCollected": false
        }
      ]
    },
    "DailyQuest": null,
    "DialogQueueGuids": {
      "$id": "71",
      "$type": "System.Collections.Generic.List`1[[System.String, System.Private.CoreLib]], System.Private.CoreLib",
      "$values": []
    },
    "CurrentObjectiveGuid": "",
    "IsObjectiveViewed": false,
    "LatestBugReportNumber": "",
    "characters": {
      "$id": "72",
      "$type": "System.Collections.Generic.List`1[[Canopy.Character, Canopy]], System.Private.CoreLib",
      "$values": [
        {
          "$id": "73",
          "$type": "Canopy.Character, Canopy",
          "Type": "f8e4ee12-e8c8-4d15-8c2b-70acf9b2d6fb",
          "Level": 1,
          "WorldPosition": {
            "x": 12.2,
            "y": 0,
            "z": 4.4
          },
          "Rotation": {
            "x": 0,
            "y": 0,
            "z": 0,
            "w": 0
          }
        }
      ]
    },
    "forests": {
      "$id": "74",
      "$type": "System.Collections.Generic.List`1[[Canopy.Forest, Canopy]], System.Private.CoreLib",
      "$values": [
        {
          "$id": "75",
          "$type": "Canopy.Forest, Canopy",
          "Guid": "74b53eb6-757c-44b1-8d4e-35ae957ba586",
          "entities": {
            "$id": "76",
            "$type": "System.Collections.Generic.List`1[[Canopy.GridEntity, Canopy]], System.Private.CoreLib",
            "$values": [
              {
                "$id": "77",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "4de3f699-a599-4ae2-a05f-572c2191890b",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 0,
                  "y": 4
                },
                "Type": "4de3f699-a599-4ae2-a05f-572c2191890b"
              },
              {
                "$id": "78",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "4de3f699-a599-4ae2-a05f-572c2191890b",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 1,
                  "y": 2
                },
                "Type": "4de3f699-a599-4ae2-a05f-572c2191890b"
              },
              {
                "$id": "79",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "4de3f699-a599-4ae2-a05f-572c2191890b",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 2,
                  "y": 4
                },
                "Type": "4de3f699-a599-4ae2-a05f-572c2191890b"
              },
              {
                "$id": "80",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "4de3f699-a599-4ae2-a05f-572c2191890b",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 3,
                  "y": 1
                },
                "Type": "4de3f699-a599-4ae2-a05f-572c2191890b"
              },
              {
                "$id": "81",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "4de3f699-a599-4ae2-a05f-572c2191890b",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 3,
                  "y": 3
                },
                "Type": "4de3f699-a599-4ae2-a05f-572c2191890b"
              },
              {
                "$id": "82",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "4de3f699-a599-4ae2-a05f-572c2191890b",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 4,
                  "y": 11
                },
                "Type": "4de3f699-a599-4ae2-a05f-572c2191890b"
              },
              {
                "$id": "83",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "4de3f699-a599-4ae2-a05f-572c2191890b",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 6,
                  "y": 6
                },
                "Type": "4de3f699-a599-4ae2-a05f-572c2191890b"
              },
              {
                "$id": "84",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "4de3f699-a599-4ae2-a05f-572c2191890b",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 7,
                  "y": 1
                },
                "Type": "4de3f699-a599-4ae2-a05f-572c2191890b"
              },
              {
                "$id": "85",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "4de3f699-a599-4ae2-a05f-572c2191890b",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 9,
                  "y": 3
                },
                "Type": "4de3f699-a599-4ae2-a05f-572c2191890b"
              },
              {
                "$id": "86",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "497c16f7-1a35-44eb-b2c2-948cc0fb3023",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 2,
                  "y": 8
                },
                "Type": "497c16f7-1a35-44eb-b2c2-948cc0fb3023"
              },
              {
                "$id": "87",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "497c16f7-1a35-44eb-b2c2-948cc0fb3023",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 9,
                  "y": 9
                },
                "Type": "497c16f7-1a35-44eb-b2c2-948cc0fb3023"
              },
              {
                "$id": "88",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "7aae5dba-23a6-4011-91d1-4affdeea88ac",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 2,
                  "y": 6
                },
                "Type": "7aae5dba-23a6-4011-91d1-4affdeea88ac"
              },
              {
                "$id": "89",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "7aae5dba-23a6-4011-91d1-4affdeea88ac",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 4,
                  "y": 7
                },
                "Type": "7aae5dba-23a6-4011-91d1-4affdeea88ac"
              },
              {
                "$id": "90",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "7aae5dba-23a6-4011-91d1-4affdeea88ac",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 5,
                  "y": 2
                },
                "Type": "7aae5dba-23a6-4011-91d1-4affdeea88ac"
              },
              {
                "$id": "91",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "46931cd9-c07d-4a24-a34e-aaabffe354ea",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 0,
                  "y": 6
                },
                "Type": "46931cd9-c07d-4a24-a34e-aaabffe354ea"
              },
              {
                "$id": "92",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "46931cd9-c07d-4a24-a34e-aaabffe354ea",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 0,
                  "y": 8
                },
                "Type": "46931cd9-c07d-4a24-a34e-aaabffe354ea"
              },
              {
                "$id": "93",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "46931cd9-c07d-4a24-a34e-aaabffe354ea",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 11,
                  "y": 8
                },
                "Type": "46931cd9-c07d-4a24-a34e-aaabffe354ea"
              },
              {
                "$id": "94",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "46931cd9-c07d-4a24-a34e-aaabffe354ea",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 5,
                  "y": 4
                },
                "Type": "46931cd9-c07d-4a24-a34e-aaabffe354ea"
              },
              {
                "$id": "95",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "46931cd9-c07d-4a24-a34e-aaabffe354ea",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 5,
                  "y": 9
                },
                "Type": "46931cd9-c07d-4a24-a34e-aaabffe354ea"
              },
              {
                "$id": "96",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "46931cd9-c07d-4a24-a34e-aaabffe354ea",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 6,
                  "y": 0
                },
                "Type": "46931cd9-c07d-4a24-a34e-aaabffe354ea"
              },
              {
                "$id": "97",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "46931cd9-c07d-4a24-a34e-aaabffe354ea",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 6,
                  "y": 3
                },
                "Type": "46931cd9-c07d-4a24-a34e-aaabffe354ea"
              },
              {
                "$id": "98",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "46931cd9-c07d-4a24-a34e-aaabffe354ea",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 7,
                  "y": 10
                },
                "Type": "46931cd9-c07d-4a24-a34e-aaabffe354ea"
              },
              {
                "$id": "99",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "46931cd9-c07d-4a24-a34e-aaabffe354ea",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 7,
                  "y": 13
                },
                "Type": "46931cd9-c07d-4a24-a34e-aaabffe354ea"
              },
              {
                "$id": "100",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "46931cd9-c07d-4a24-a34e-aaabffe354ea",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 7,
                  "y": 5
                },
                "Type": "46931cd9-c07d-4a24-a34e-aaabffe354ea"
              },
              {
                "$id": "101",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "46931cd9-c07d-4a24-a34e-aaabffe354ea",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 7,
                  "y": 8
                },
                "Type": "46931cd9-c07d-4a24-a34e-aaabffe354ea"
              },
              {
                "$id": "102",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "46931cd9-c07d-4a24-a34e-aaabffe354ea",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 8,
                  "y": 11
                },
                "Type": "46931cd9-c07d-4a24-a34e-aaabffe354ea"
              },
              {
                "$id": "103",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "46931cd9-c07d-4a24-a34e-aaabffe354ea",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 9,
                  "y": 5
                },
                "Type": "46931cd9-c07d-4a24-a34e-aaabffe354ea"
              },
              {
                "$id": "104",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "46931cd9-c07d-4a24-a34e-aaabffe354ea",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 9,
                  "y": 7
                },
                "Type": "46931cd9-c07d-4a24-a34e-aaabffe354ea"
              },
              {
                "$id": "105",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "64c09cb1-2155-4e78-9458-1d914ea046b0",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 2,
                  "y": 10
                },
                "Type": "64c09cb1-2155-4e78-9458-1d914ea046b0"
              },
              {
                "$id": "106",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "64c09cb1-2155-4e78-9458-1d914ea046b0",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 3,
                  "y": 5
                },
                "Type": "64c09cb1-2155-4e78-9458-1d914ea046b0"
              },
              {
                "$id": "107",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "64c09cb1-2155-4e78-9458-1d914ea046b0",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 3,
                  "y": 9
                },
                "Type": "64c09cb1-2155-4e78-9458-1d914ea046b0"
              },
              {
                "$id": "108",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "64c09cb1-2155-4e78-9458-1d914ea046b0",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 9,
                  "y": 1
                },
                "Type": "64c09cb1-2155-4e78-9458-1d914ea046b0"
              },
              {
                "$id": "255",
                "$type": "Canopy.TreeEntity, Canopy",
                "EntityType": "59b9cd7a-d220-4d78-bbd1-4e9b18ca4c16",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 5,
                  "y": 6
                },
                "Type": "59b9cd7a-d220-4d78-bbd1-4e9b18ca4c16",
                "IsFullyGrown": true,
                "Water": 0,
                "HarvestsLeft": 0
              }
            ]
          }
        },
        {
          "$id": "109",
          "$type": "Canopy.Forest, Canopy",
          "Guid": "f92666bd-ab50-4322-b385-b0a4df9ebe99",
          "entities": {
            "$id": "110",
            "$type": "System.Collections.Generic.List`1[[Canopy.GridEntity, Canopy]], System.Private.CoreLib",
            "$values": [
              {
                "$id": "111",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "4de3f699-a599-4ae2-a05f-572c2191890b",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 10,
                  "y": 4
                },
                "Type": "4de3f699-a599-4ae2-a05f-572c2191890b"
              },
              {
                "$id": "112",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "4de3f699-a599-4ae2-a05f-572c2191890b",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 10,
                  "y": 9
                },
                "Type": "4de3f699-a599-4ae2-a05f-572c2191890b"
              },
              {
                "$id": "113",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "4de3f699-a599-4ae2-a05f-572c2191890b",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 1,
                  "y": 3
                },
                "Type": "4de3f699-a599-4ae2-a05f-572c2191890b"
              },
              {
                "$id": "114",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "4de3f699-a599-4ae2-a05f-572c2191890b",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 3,
                  "y": 5
                },
                "Type": "4de3f699-a599-4ae2-a05f-572c2191890b"
              },
              {
                "$id": "115",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "4de3f699-a599-4ae2-a05f-572c2191890b",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 5,
                  "y": 4
                },
                "Type": "4de3f699-a599-4ae2-a05f-572c2191890b"
              },
              {
                "$id": "116",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "4de3f699-a599-4ae2-a05f-572c2191890b",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 6,
                  "y": 13
                },
                "Type": "4de3f699-a599-4ae2-a05f-572c2191890b"
              },
              {
                "$id": "117",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "4de3f699-a599-4ae2-a05f-572c2191890b",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 8,
                  "y": 2
                },
                "Type": "4de3f699-a599-4ae2-a05f-572c2191890b"
              },
              {
                "$id": "118",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "4de3f699-a599-4ae2-a05f-572c2191890b",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 8,
                  "y": 5
                },
                "Type": "4de3f699-a599-4ae2-a05f-572c2191890b"
              },
              {
                "$id": "119",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "4de3f699-a599-4ae2-a05f-572c2191890b",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 9,
                  "y": 11
                },
                "Type": "4de3f699-a599-4ae2-a05f-572c2191890b"
              },
              {
                "$id": "120",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "4de3f699-a599-4ae2-a05f-572c2191890b",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 9,
                  "y": 14
                },
                "Type": "4de3f699-a599-4ae2-a05f-572c2191890b"
              },
              {
                "$id": "121",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "497c16f7-1a35-44eb-b2c2-948cc0fb3023",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 1,
                  "y": 6
                },
                "Type": "497c16f7-1a35-44eb-b2c2-948cc0fb3023"
              },
              {
                "$id": "122",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "497c16f7-1a35-44eb-b2c2-948cc0fb3023",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 2,
                  "y": 11
                },
                "Type": "497c16f7-1a35-44eb-b2c2-948cc0fb3023"
              },
              {
                "$id": "123",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "497c16f7-1a35-44eb-b2c2-948cc0fb3023",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 6,
                  "y": 11
                },
                "Type": "497c16f7-1a35-44eb-b2c2-948cc0fb3023"
              },
              {
                "$id": "124",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "497c16f7-1a35-44eb-b2c2-948cc0fb3023",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 7,
                  "y": 7
                },
                "Type": "497c16f7-1a35-44eb-b2c2-948cc0fb3023"
              },
              {
                "$id": "125",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "7aae5dba-23a6-4011-91d1-4affdeea88ac",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 3,
                  "y": 8
                },
                "Type": "7aae5dba-23a6-4011-91d1-4affdeea88ac"
              },
              {
                "$id": "126",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "7aae5dba-23a6-4011-91d1-4affdeea88ac",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 4,
                  "y": 7
                },
                "Type": "7aae5dba-23a6-4011-91d1-4affdeea88ac"
              },
              {
                "$id": "127",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "7aae5dba-23a6-4011-91d1-4affdeea88ac",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 6,
                  "y": 6
                },
                "Type": "7aae5dba-23a6-4011-91d1-4affdeea88ac"
              },
              {
                "$id": "128",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "46931cd9-c07d-4a24-a34e-aaabffe354ea",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 4,
                  "y": 11
                },
                "Type": "46931cd9-c07d-4a24-a34e-aaabffe354ea"
              },
              {
                "$id": "129",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "46931cd9-c07d-4a24-a34e-aaabffe354ea",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 4,
                  "y": 9
                },
                "Type": "46931cd9-c07d-4a24-a34e-aaabffe354ea"
              },
              {
                "$id": "130",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "46931cd9-c07d-4a24-a34e-aaabffe354ea",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 6,
                  "y": 15
                },
                "Type": "46931cd9-c07d-4a24-a34e-aaabffe354ea"
              },
              {
                "$id": "131",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "46931cd9-c07d-4a24-a34e-aaabffe354ea",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 6,
                  "y": 9
                },
                "Type": "46931cd9-c07d-4a24-a34e-aaabffe354ea"
              },
              {
                "$id": "132",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "46931cd9-c07d-4a24-a34e-aaabffe354ea",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 8,
                  "y": 12
                },
                "Type": "46931cd9-c07d-4a24-a34e-aaabffe354ea"
              },
              {
                "$id": "133",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "46931cd9-c07d-4a24-a34e-aaabffe354ea",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 8,
                  "y": 9
                },
                "Type": "46931cd9-c07d-4a24-a34e-aaabffe354ea"
              },
              {
                "$id": "134",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "64c09cb1-2155-4e78-9458-1d914ea046b0",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 3,
                  "y": 14
                },
                "Type": "64c09cb1-2155-4e78-9458-1d914ea046b0"
              },
              {
                "$id": "135",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "64c09cb1-2155-4e78-9458-1d914ea046b0",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 3,
                  "y": 3
                },
                "Type": "64c09cb1-2155-4e78-9458-1d914ea046b0"
              },
              {
                "$id": "136",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "64c09cb1-2155-4e78-9458-1d914ea046b0",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 4,
                  "y": 0
                },
                "Type": "64c09cb1-2155-4e78-9458-1d914ea046b0"
              },
              {
                "$id": "137",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "64c09cb1-2155-4e78-9458-1d914ea046b0",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 4,
                  "y": 13
                },
                "Type": "64c09cb1-2155-4e78-9458-1d914ea046b0"
              },
              {
                "$id": "138",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "64c09cb1-2155-4e78-9458-1d914ea046b0",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 4,
                  "y": 15
                },
                "Type": "64c09cb1-2155-4e78-9458-1d914ea046b0"
              },
              {
                "$id": "139",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "64c09cb1-2155-4e78-9458-1d914ea046b0",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 6,
                  "y": 1
                },
                "Type": "64c09cb1-2155-4e78-9458-1d914ea046b0"
              },
              {
                "$id": "140",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "64c09cb1-2155-4e78-9458-1d914ea046b0",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 7,
                  "y": 4
                },
                "Type": "64c09cb1-2155-4e78-9458-1d914ea046b0"
              },
              {
                "$id": "141",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "64c09cb1-2155-4e78-9458-1d914ea046b0",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 9,
                  "y": 7
                },
                "Type": "64c09cb1-2155-4e78-9458-1d914ea046b0"
              }
            ]
          }
        },
        {
          "$id": "142",
          "$type": "Canopy.Forest, Canopy",
          "Guid": "81149313-61af-40cd-bb64-2fdc614335b8",
          "entities": {
            "$id": "143",
            "$type": "System.Collections.Generic.List`1[[Canopy.GridEntity, Canopy]], System.Private.CoreLib",
            "$values": [
              {
                "$id": "144",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "4de3f699-a599-4ae2-a05f-572c2191890b",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 11,
                  "y": 11
                },
                "Type": "4de3f699-a599-4ae2-a05f-572c2191890b"
              },
              {
                "$id": "145",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "4de3f699-a599-4ae2-a05f-572c2191890b",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 11,
                  "y": 8
                },
                "Type": "4de3f699-a599-4ae2-a05f-572c2191890b"
              },
              {
                "$id": "146",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "4de3f699-a599-4ae2-a05f-572c2191890b",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 2,
                  "y": 13
                },
                "Type": "4de3f699-a599-4ae2-a05f-572c2191890b"
              },
              {
                "$id": "147",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "4de3f699-a599-4ae2-a05f-572c2191890b",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 2,
                  "y": 8
                },
                "Type": "4de3f699-a599-4ae2-a05f-572c2191890b"
              },
              {
                "$id": "148",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "4de3f699-a599-4ae2-a05f-572c2191890b",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 8,
                  "y": 14
                },
                "Type": "4de3f699-a599-4ae2-a05f-572c2191890b"
              },
              {
                "$id": "149",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "4de3f699-a599-4ae2-a05f-572c2191890b",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 9,
                  "y": 11
                },
                "Type": "4de3f699-a599-4ae2-a05f-572c2191890b"
              },
              {
                "$id": "150",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "497c16f7-1a35-44eb-b2c2-948cc0fb3023",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 10,
                  "y": 14
                },
                "Type": "497c16f7-1a35-44eb-b2c2-948cc0fb3023"
              },
              {
                "$id": "151",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "497c16f7-1a35-44eb-b2c2-948cc0fb3023",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 1,
                  "y": 4
                },
                "Type": "497c16f7-1a35-44eb-b2c2-948cc0fb3023"
              },
              {
                "$id": "152",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "497c16f7-1a35-44eb-b2c2-948cc0fb3023",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 2,
                  "y": 10
                },
                "Type": "497c16f7-1a35-44eb-b2c2-948cc0fb3023"
              },
              {
                "$id": "153",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "497c16f7-1a35-44eb-b2c2-948cc0fb3023",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 3,
                  "y": 7
                },
                "Type": "497c16f7-1a35-44eb-b2c2-948cc0fb3023"
              },
              {
                "$id": "154",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "497c16f7-1a35-44eb-b2c2-948cc0fb3023",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 5,
                  "y": 11
                },
                "Type": "497c16f7-1a35-44eb-b2c2-948cc0fb3023"
              },
              {
                "$id": "155",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "497c16f7-1a35-44eb-b2c2-948cc0fb3023",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 6,
                  "y": 0
                },
                "Type": "497c16f7-1a35-44eb-b2c2-948cc0fb3023"
              },
              {
                "$id": "156",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "497c16f7-1a35-44eb-b2c2-948cc0fb3023",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 7,
                  "y": 10
                },
                "Type": "497c16f7-1a35-44eb-b2c2-948cc0fb3023"
              },
              {
                "$id": "157",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "497c16f7-1a35-44eb-b2c2-948cc0fb3023",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 8,
                  "y": 6
                },
                "Type": "497c16f7-1a35-44eb-b2c2-948cc0fb3023"
              },
              {
                "$id": "158",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "7aae5dba-23a6-4011-91d1-4affdeea88ac",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 0,
                  "y": 7
                },
                "Type": "7aae5dba-23a6-4011-91d1-4affdeea88ac"
              },
              {
                "$id": "159",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "7aae5dba-23a6-4011-91d1-4affdeea88ac",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 4,
                  "y": 12
                },
                "Type": "7aae5dba-23a6-4011-91d1-4affdeea88ac"
              },
              {
                "$id": "160",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "46931cd9-c07d-4a24-a34e-aaabffe354ea",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 10,
                  "y": 5
                },
                "Type": "46931cd9-c07d-4a24-a34e-aaabffe354ea"
              },
              {
                "$id": "161",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "46931cd9-c07d-4a24-a34e-aaabffe354ea",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 1,
                  "y": 2
                },
                "Type": "46931cd9-c07d-4a24-a34e-aaabffe354ea"
              },
              {
                "$id": "162",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "46931cd9-c07d-4a24-a34e-aaabffe354ea",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 2,
                  "y": 6
                },
                "Type": "46931cd9-c07d-4a24-a34e-aaabffe354ea"
              },
              {
                "$id": "163",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "46931cd9-c07d-4a24-a34e-aaabffe354ea",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 3,
                  "y": 4
                },
                "Type": "46931cd9-c07d-4a24-a34e-aaabffe354ea"
              },
              {
                "$id": "164",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "46931cd9-c07d-4a24-a34e-aaabffe354ea",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 8,
                  "y": 12
                },
                "Type": "46931cd9-c07d-4a24-a34e-aaabffe354ea"
              },
              {
                "$id": "165",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "46931cd9-c07d-4a24-a34e-aaabffe354ea",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 8,
                  "y": 8
                },
                "Type": "46931cd9-c07d-4a24-a34e-aaabffe354ea"
              },
              {
                "$id": "166",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "64c09cb1-2155-4e78-9458-1d914ea046b0",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 0,
                  "y": 10
                },
                "Type": "64c09cb1-2155-4e78-9458-1d914ea046b0"
              },
              {
                "$id": "167",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "64c09cb1-2155-4e78-9458-1d914ea046b0",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 3,
                  "y": 9
                },
                "Type": "64c09cb1-2155-4e78-9458-1d914ea046b0"
              },
              {
                "$id": "168",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "64c09cb1-2155-4e78-9458-1d914ea046b0",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 4,
                  "y": 0
                },
                "Type": "64c09cb1-2155-4e78-9458-1d914ea046b0"
              },
              {
                "$id": "169",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "64c09cb1-2155-4e78-9458-1d914ea046b0",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 4,
                  "y": 5
                },
                "Type": "64c09cb1-2155-4e78-9458-1d914ea046b0"
              },
              {
                "$id": "170",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "64c09cb1-2155-4e78-9458-1d914ea046b0",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 5,
                  "y": 13
                },
                "Type": "64c09cb1-2155-4e78-9458-1d914ea046b0"
              },
              {
                "$id": "171",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "64c09cb1-2155-4e78-9458-1d914ea046b0",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 6,
                  "y": 2
                },
                "Type": "64c09cb1-2155-4e78-9458-1d914ea046b0"
              },
              {
                "$id": "172",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "64c09cb1-2155-4e78-9458-1d914ea046b0",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 7,
                  "y": 3
                },
                "Type": "64c09cb1-2155-4e78-9458-1d914ea046b0"
              },
              {
                "$id": "173",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "64c09cb1-2155-4e78-9458-1d914ea046b0",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 9,
                  "y": 4
                },
                "Type": "64c09cb1-2155-4e78-9458-1d914ea046b0"
              }
            ]
          }
        },
        {
          "$id": "174",
          "$type": "Canopy.Forest, Canopy",
          "Guid": "3b6cd1cf-959e-4309-8eb7-ff8f1bb45097",
          "entities": {
            "$id": "175",
            "$type": "System.Collections.Generic.List`1[[Canopy.GridEntity, Canopy]], System.Private.CoreLib",
            "$values": [
              {
                "$id": "176",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "4de3f699-a599-4ae2-a05f-572c2191890b",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 1,
                  "y": 4
                },
                "Type": "4de3f699-a599-4ae2-a05f-572c2191890b"
              },
              {
                "$id": "177",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "4de3f699-a599-4ae2-a05f-572c2191890b",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 2,
                  "y": 15
                },
                "Type": "4de3f699-a599-4ae2-a05f-572c2191890b"
              },
              {
                "$id": "178",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "4de3f699-a599-4ae2-a05f-572c2191890b",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 3,
                  "y": 3
                },
                "Type": "4de3f699-a599-4ae2-a05f-572c2191890b"
              },
              {
                "$id": "179",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "4de3f699-a599-4ae2-a05f-572c2191890b",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 4,
                  "y": 9
                },
                "Type": "4de3f699-a599-4ae2-a05f-572c2191890b"
              },
              {
                "$id": "180",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "4de3f699-a599-4ae2-a05f-572c2191890b",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 5,
                  "y": 2
                },
                "Type": "4de3f699-a599-4ae2-a05f-572c2191890b"
              },
              {
                "$id": "181",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "4de3f699-a599-4ae2-a05f-572c2191890b",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 6,
                  "y": 17
                },
                "Type": "4de3f699-a599-4ae2-a05f-572c2191890b"
              },
              {
                "$id": "182",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "eac0c406-f471-4640-970b-f0fcc9851e3d",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 2,
                  "y": 8
                },
                "Type": "eac0c406-f471-4640-970b-f0fcc9851e3d"
              },
              {
                "$id": "183",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "eac0c406-f471-4640-970b-f0fcc9851e3d",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 3,
                  "y": 11
                },
                "Type": "eac0c406-f471-4640-970b-f0fcc9851e3d"
              },
              {
                "$id": "184",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "eac0c406-f471-4640-970b-f0fcc9851e3d",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 5,
                  "y": 4
                },
                "Type": "eac0c406-f471-4640-970b-f0fcc9851e3d"
              },
              {
                "$id": "185",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "eac0c406-f471-4640-970b-f0fcc9851e3d",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 6,
                  "y": 12
                },
                "Type": "eac0c406-f471-4640-970b-f0fcc9851e3d"
              },
              {
                "$id": "186",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "eac0c406-f471-4640-970b-f0fcc9851e3d",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 7,
                  "y": 3
                },
                "Type": "eac0c406-f471-4640-970b-f0fcc9851e3d"
              },
              {
                "$id": "187",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "497c16f7-1a35-44eb-b2c2-948cc0fb3023",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 2,
                  "y": 5
                },
                "Type": "497c16f7-1a35-44eb-b2c2-948cc0fb3023"
              },
              {
                "$id": "188",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "497c16f7-1a35-44eb-b2c2-948cc0fb3023",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 4,
                  "y": 17
                },
                "Type": "497c16f7-1a35-44eb-b2c2-948cc0fb3023"
              },
              {
                "$id": "189",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "497c16f7-1a35-44eb-b2c2-948cc0fb3023",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 4,
                  "y": 6
                },
                "Type": "497c16f7-1a35-44eb-b2c2-948cc0fb3023"
              },
              {
                "$id": "190",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "497c16f7-1a35-44eb-b2c2-948cc0fb3023",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 5,
                  "y": 7
                },
                "Type": "497c16f7-1a35-44eb-b2c2-948cc0fb3023"
              },
              {
                "$id": "191",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "497c16f7-1a35-44eb-b2c2-948cc0fb3023",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 6,
                  "y": 1
                },
                "Type": "497c16f7-1a35-44eb-b2c2-948cc0fb3023"
              },
              {
                "$id": "192",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "497c16f7-1a35-44eb-b2c2-948cc0fb3023",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 8,
                  "y": 15
                },
                "Type": "497c16f7-1a35-44eb-b2c2-948cc0fb3023"
              },
              {
                "$id": "193",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "497c16f7-1a35-44eb-b2c2-948cc0fb3023",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 9,
                  "y": 2
                },
                "Type": "497c16f7-1a35-44eb-b2c2-948cc0fb3023"
              },
              {
                "$id": "194",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "497c16f7-1a35-44eb-b2c2-948cc0fb3023",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 9,
                  "y": 4
                },
                "Type": "497c16f7-1a35-44eb-b2c2-948cc0fb3023"
              },
              {
                "$id": "195",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "7aae5dba-23a6-4011-91d1-4affdeea88ac",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 12,
                  "y": 4
                },
                "Type": "7aae5dba-23a6-4011-91d1-4affdeea88ac"
              },
              {
                "$id": "196",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "7aae5dba-23a6-4011-91d1-4affdeea88ac",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 1,
                  "y": 6
                },
                "Type": "7aae5dba-23a6-4011-91d1-4affdeea88ac"
              },
              {
                "$id": "197",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "7aae5dba-23a6-4011-91d1-4affdeea88ac",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 8,
                  "y": 13
                },
                "Type": "7aae5dba-23a6-4011-91d1-4affdeea88ac"
              },
              {
                "$id": "198",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "7aae5dba-23a6-4011-91d1-4affdeea88ac",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 9,
                  "y": 7
                },
                "Type": "7aae5dba-23a6-4011-91d1-4affdeea88ac"
              },
              {
                "$id": "199",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "46931cd9-c07d-4a24-a34e-aaabffe354ea",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 0,
                  "y": 10
                },
                "Type": "46931cd9-c07d-4a24-a34e-aaabffe354ea"
              },
              {
                "$id": "200",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "46931cd9-c07d-4a24-a34e-aaabffe354ea",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 0,
                  "y": 8
                },
                "Type": "46931cd9-c07d-4a24-a34e-aaabffe354ea"
              },
              {
                "$id": "201",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "46931cd9-c07d-4a24-a34e-aaabffe354ea",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 6,
                  "y": 10
                },
                "Type": "46931cd9-c07d-4a24-a34e-aaabffe354ea"
              },
              {
                "$id": "202",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "46931cd9-c07d-4a24-a34e-aaabffe354ea",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 7,
                  "y": 14
                },
                "Type": "46931cd9-c07d-4a24-a34e-aaabffe354ea"
              },
              {
                "$id": "203",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "64c09cb1-2155-4e78-9458-1d914ea046b0",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 12,
                  "y": 6
                },
                "Type": "64c09cb1-2155-4e78-9458-1d914ea046b0"
              },
              {
                "$id": "204",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "64c09cb1-2155-4e78-9458-1d914ea046b0",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 13,
                  "y": 12
                },
                "Type": "64c09cb1-2155-4e78-9458-1d914ea046b0"
              },
              {
                "$id": "205",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "64c09cb1-2155-4e78-9458-1d914ea046b0",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 2,
                  "y": 2
                },
                "Type": "64c09cb1-2155-4e78-9458-1d914ea046b0"
              },
              {
                "$id": "206",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "64c09cb1-2155-4e78-9458-1d914ea046b0",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 4,
                  "y": 15
                },
                "Type": "64c09cb1-2155-4e78-9458-1d914ea046b0"
              },
              {
                "$id": "207",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "64c09cb1-2155-4e78-9458-1d914ea046b0",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 6,
                  "y": 5
                },
                "Type": "64c09cb1-2155-4e78-9458-1d914ea046b0"
              },
              {
                "$id": "208",
                "$type": "Canopy.DestructableEntity, Canopy",
                "EntityType": "64c09cb1-2155-4e78-9458-1d914ea046b0",
                "CurrentJob": null,
                "currentNotificationID": "",
                "CellPosition": {
                  "x": 7,
                  "y": 8
                },
                "Type": "64c09cb1-2155-4e78-9458-1d914ea046b0"
              }
            ]
          }
        }
      ]
    },
    "staticEntities": {
      "$id": "209",
      "$type": "System.Collections.Generic.List`1[[Canopy.StaticEntity, Canopy]], System.Private.CoreLib",
      "$values": [
        {
          "$id": "210",
          "$type": "Canopy.StaticEntity, Canopy",
          "EntityType": "4ce056b5-118d-4350-bf59-a224c9845ddd",
          "CurrentJob": null,
          "currentNotificationID": "",
          "IsUsed": false,
          "ExhaustedTimer": 0,
          "ExhaustedTotalTime": 1,
          "ViewGuid": "9717b800-f851-49bb-a46a-8c94e97be884",
          "StageIndex": 0
        },
        {
          "$id": "211",
          "$type": "Canopy.OrdererEntity, Canopy",
          "EntityType": "172fa212-f64e-439b-9b9d-a6f3badd6824",
          "CurrentJob": null,
          "currentNotificationID": "",
          "IsUsed": false,
          "ExhaustedTimer": 0,
          "ExhaustedTotalTime": 1,
          "ViewGuid": "2136d2d9-8857-4618-92d5-9326927642d8",
          "StageIndex": 0,
          "orderSlots": {
            "$id": "212",
            "$type": "System.Collections.Generic.List`1[[Canopy.Order, Canopy]], System.Private.CoreLib",
            "$values": []
          },
          "refillTime": 14.516618,
          "onboardingOrderIndex": 0,
          "OrdererEntityType": "172fa212-f64e-439b-9b9d-a6f3badd6824"
        },
        {
          "$id": "213",
          "$type": "Canopy.ResourceConverterEntity, Canopy",
          "EntityType": "fdb80550-a404-4945-a407-468904f5c540",
          "CurrentJob": null,
          "currentNotificationID": "",
          "IsUsed": false,
          "ExhaustedTimer": 0,
          "ExhaustedTotalTime": 1,
          "ViewGuid": "9d942ac3-414c-4f54-a9b8-086b334d6086",
          "StageIndex": 0,
          "converterQueue": {
            "$id": "214",
            "$type": "System.Collections.Generic.List`1[[Canopy.ResourceConverterEntity+QueueItem, Canopy]], System.Private.CoreLib",
            "$values": [
              {
                "$id": "215",
                "$type": "Canopy.ResourceConverterEntity+QueueItem, Canopy",
                "ItemType": null,
                "TimeLeft": -14.516618
              },
              {
                "$id": "216",
                "$type": "Canopy.ResourceConverterEntity+QueueItem, Canopy",
                "ItemType": null,
                "TimeLeft": -14.516618
              }
            ]
          },
          "activeItem": null,
          "ResourceConverterEntityType": "fdb80550-a404-4945-a407-468904f5c540"
        },
        {
          "$id": "217",
          "$type": "Canopy.StaticEntity, Canopy",
          "EntityType": "f3044c57-1df7-437c-a832-0df12b7789b6",
          "CurrentJob": null,
          "currentNotificationID": "",
          "IsUsed": false,
          "ExhaustedTimer": 0,
          "ExhaustedTotalTime": 1,
          "ViewGuid": "d5e2ed42-569f-45ac-bdfe-531d07c1597f",
          "StageIndex": 0
        },
        {
          "$id": "218",
          "$type": "Canopy.StaticEntity, Canopy",
          "EntityType": "29c2005a-d717-43f3-903f-cc077a3e1b7e",
          "CurrentJob": null,
          "currentNotificationID": "",
          "IsUsed": false,
          "ExhaustedTimer": 0,
          "ExhaustedTotalTime": 1,
          "ViewGuid": "987a0b44-1a34-4c83-91ae-2c6620235073",
          "StageIndex": 0
        },
        {
          "$id": "219",
          "$type": "Canopy.StoreEntity, Canopy",
          "EntityType": "90d3459c-7ab9-4246-b06f-a7d30682778b",
          "CurrentJob": null,
          "currentNotificationID": "",
          "IsUsed": false,
          "ExhaustedTimer": 0,
          "ExhaustedTotalTime": 1,
          "ViewGuid": "c6029fd3-5bb5-408f-b9a8-8221d43fe789",
          "StageIndex": 0,
          "Slots": {
            "$id": "220",
            "$type": "System.Collections.Generic.List`1[[Canopy.StoreItem, Canopy]], System.Private.CoreLib",
            "$values": [
              {
                "$id": "221",
                "$type": "Canopy.StoreItem, Canopy",
                "Reward": {
                  "$id": "222",
                  "$type": "Canopy.ItemReward, Canopy",
                  "Source": "Garden",
                  "itemType": "3465bee8-dfe1-4579-878a-0af3a0b3bc3f",
                  "amount": 3,
                  "forceGroup": false
                },
                "Price": {
                  "$id": "223",
                  "$type": "Canopy.ItemReward, Canopy",
                  "Source": "Garden",
                  "itemType": "155af7b7-046f-4b85-afb5-8f3d20eceed6",
                  "amount": 17,
                  "forceGroup": false
                },
                "IsBought": false
              },
              {
                "$id": "224",
                "$type": "Canopy.StoreItem, Canopy",
                "Reward": {
                  "$id": "225",
                  "$type": "Canopy.ItemReward, Canopy",
                  "Source": "Garden",
                  "itemType": "2545a159-11b2-40b3-a9cb-cb94069c7fdd",
                  "amount": 2,
                  "forceGroup": false
                },
                "Price": {
                  "$id": "226",
                  "$type": "Canopy.ItemReward, Canopy",
                  "Source": "Garden",
                  "itemType": "155af7b7-046f-4b85-afb5-8f3d20eceed6",
                  "amount": 13,
                  "forceGroup": false
                },
                "IsBought": false
              },
              {
                "$id": "227",
                "$type": "Canopy.StoreItem, Canopy",
                "Reward": {
                  "$id": "228",
                  "$type": "Canopy.ItemReward, Canopy",
                  "Source": "Garden",
                  "itemType": "5f9dfd9e-8d95-4e1f-afea-2585b2bf8d11",
                  "amount": 3,
                  "forceGroup": false
                },
                "Price": {
                  "$id": "229",
                  "$type": "Canopy.ItemReward, Canopy",
                  "Source": "Garden",
                  "itemType": "155af7b7-046f-4b85-afb5-8f3d20eceed6",
                  "amount": 7,
                  "forceGroup": false
                },
                "IsBought": false
              }
            ]
          },
          "TimeToRefresh": 28784.83,
          "StoreEntityType": "90d3459c-7ab9-4246-b06f-a7d30682778b"
        },
        {
          "$id": "230",
          "$type": "Canopy.ResourceConverterEntity, Canopy",
          "EntityType": "946ddd57-a115-4741-816e-34ee759fad94",
          "CurrentJob": null,
          "currentNotificationID": "",
          "IsUsed": false,
          "ExhaustedTimer": 0,
          "ExhaustedTotalTime": 1,
          "ViewGuid": "d981e15f-f7ee-4df6-92ca-e95a09e9418d",
          "StageIndex": 0,
          "converterQueue": {
            "$id": "231",
            "$type": "System.Collections.Generic.List`1[[Canopy.ResourceConverterEntity+QueueItem, Canopy]], System.Private.CoreLib",
            "$values": [
              {
                "$id": "232",
                "$type": "Canopy.ResourceConverterEntity+QueueItem, Canopy",
                "ItemType": null,
                "TimeLeft": -14.516618
              },
              {
                "$id": "233",
                "$type": "Canopy.ResourceConverterEntity+QueueItem, Canopy",
                "ItemType": null,
                "TimeLeft": -14.516618
              }
            ]
          },
          "activeItem": null,
          "ResourceConverterEntityType": "946ddd57-a115-4741-816e-34ee759fad94"
        },
        {
          "$id": "234",
          "$type": "Canopy.StaticEntity, Canopy",
          "EntityType": "f3044c57-1df7-437c-a832-0df12b7789b6",
          "CurrentJob": null,
          "currentNotificationID": "",
          "IsUsed": false,
          "ExhaustedTimer": 0,
          "ExhaustedTotalTime": 1,
          "ViewGuid": "adea144d-2081-4e14-a0d2-a4edb205fc6c",
          "StageIndex": 0
        },
        {
          "$id": "235",
          "$type": "Canopy.StaticEntity, Canopy",
          "EntityType": "5a01b697-9005-4d78-ad07-1fb1de49a93d",
          "CurrentJob": null,
          "currentNotificationID": "",
          "IsUsed": false,
          "ExhaustedTimer": 0,
          "ExhaustedTotalTime": 1,
          "ViewGuid": "2a572c98-0064-450a-adbb-cb1540065107",
          "StageIndex": 0
        },
        {
          "$id": "236",
          "$type": "Canopy.StoreEntity, Canopy",
          "EntityType": "beb06b2e-457e-42db-aa68-5a22349e9cdf",
          "CurrentJob": null,
          "currentNotificationID": "",
          "IsUsed": false,
          "ExhaustedTimer": 0,
          "ExhaustedTotalTime": 1,
          "ViewGuid": "57b67a05-7451-40a6-9cc4-9c57e2918659",
          "StageIndex": 0,
          "Slots": {
            "$id": "237",
            "$type": "System.Collections.Generic.List`1[[Canopy.StoreItem, Canopy]], System.Private.CoreLib",
            "$values": [
              {
                "$id": "238",
                "$type": "Canopy.StoreItem, Canopy",
                "Reward": {
                  "$id": "239",
                  "$type": "Canopy.ItemReward, Canopy",
                  "Source": "HardwareShop",
                  "itemType": "8946ca08-5ad0-45de-9974-56b6801c7b3a",
                  "amount": 2,
                  "forceGroup": false
                },
                "Price": {
                  "$id": "240",
                  "$type": "Canopy.ItemReward, Canopy",
                  "Source": "HardwareShop",
                  "itemType": "155af7b7-046f-4b85-afb5-8f3d20eceed6",
                  "amount": 5,
                  "forceGroup": false
                },
                "IsBought": false
              },
              {
                "$id": "241",
                "$type": "Canopy.StoreItem, Canopy",
                "Reward": {
                  "$id": "242",
                  "$type": "Canopy.ItemReward, Canopy",
                  "Source": "HardwareShop",
                  "itemType": "57b9b64c-a0a7-40d2-aa78-807e0820e4c1",
                  "amount": 3,
                  "forceGroup": false
                },
                "Price": {
                  "$id": "243",
                  "$type": "Canopy.ItemReward, Canopy",
                  "Source": "HardwareShop",
                  "itemType": "155af7b7-046f-4b85-afb5-8f3d20eceed6",
                  "amount": 8,
                  "forceGroup": false
                },
                "IsBought": false
              },
              {
                "$id": "244",
                "$type": "Canopy.StoreItem, Canopy",
                "Reward": {
                  "$id": "245",
                  "$type": "Canopy.ItemReward, Canopy",
                  "Source": "HardwareShop",
                  "itemType": "d6075356-f0c4-460b-a020-3b50c00c8ac5",
                  "amount": 2,
                  "forceGroup": false
                },
                "Price": {
                  "$id": "246",
                  "$type": "Canopy.ItemReward, Canopy",
                  "Source": "HardwareShop",
                  "itemType": "155af7b7-046f-4b85-afb5-8f3d20eceed6",
                  "amount": 5,
                  "forceGroup": false
                },
                "IsBought": false
              }
            ]
          },
          "TimeToRefresh": 86386.516,
          "StoreEntityType": "beb06b2e-457e-42db-aa68-5a22349e9cdf"
        },
        {
          "$id": "247",
          "$type": "Canopy.ResourceConverterEntity, Canopy",
          "EntityType": "f859f2ae-c849-4297-9cd1-717d0881d29a",
          "CurrentJob": null,
          "currentNotificationID": "",
          "IsUsed": false,
          "ExhaustedTimer": 0,
          "ExhaustedTotalTime": 1,
          "ViewGuid": "1545bd70-bb17-418e-990b-e46b2a82755b",
          "StageIndex": 0,
          "converterQueue": {
            "$id": "248",
            "$type": "System.Collections.Generic.List`1[[Canopy.ResourceConverterEntity+QueueItem, Canopy]], System.Private.CoreLib",
            "$values": [
              {
                "$id": "249",
                "$type": "Canopy.ResourceConverterEntity+QueueItem, Canopy",
                "ItemType": null,
                "TimeLeft": -14.516618
              }
            ]
          },
          "activeItem": null,
          "ResourceConverterEntityType": "f859f2ae-c849-4297-9cd1-717d0881d29a"
        },
        {
          "$id": "250",
          "$type": "Canopy.StaticEntity, Canopy",
          "EntityType": "f3044c57-1df7-437c-a832-0df12b7789b6",
          "CurrentJob": null,
          "currentNotificationID": "",
          "IsUsed": false,
          "ExhaustedTimer": 0,
          "ExhaustedTotalTime": 1,
          "ViewGuid": "7d0ceac5-e696-416a-b161-80c83591ba00",
          "StageIndex": 0
        },
        {
          "$id": "251",
          "$type": "Canopy.StaticEntity, Canopy",
          "EntityType": "f9a7f252-baf3-4237-a056-8cb54f262478",
          "CurrentJob": null,
          "currentNotificationID": "",
          "IsUsed": false,
          "ExhaustedTimer": 0,
          "ExhaustedTotalTime": 1,
          "ViewGuid": "3a901bf0-f8d3-47f1-8e08-81bc11c24808",
          "StageIndex": 0
        },
        {
          "$id": "252",
          "$type": "Canopy.OrdererEntity, Canopy",
          "EntityType": "a7c976a5-5da7-424d-ba88-99ad9903e0b4",
          "CurrentJob": null,
          "currentNotificationID": "",
          "IsUsed": false,
          "ExhaustedTimer": 0,
          "ExhaustedTotalTime": 1,
          "ViewGuid": "cdb50441-055c-4862-b796-628cc812d8f7",
          "StageIndex": 0,
          "orderSlots": {
            "$id": "253",
            "$type": "System.Collections.Generic.List`1[[Canopy.Order, Canopy]], System.Private.CoreLib",
            "$values": []
          },
          "refillTime": 0,
          "onboardingOrderIndex": 0,
          "OrdererEntityType": "a7c976a5-5da7-424d-ba88-99ad9903e0b4"
        },
        {
          "$id": "254",
          "$type": "Canopy.StaticEntity, Canopy",
          "EntityType": "f3044c57-1df7-437c-a832-0df12b7789b6",
          "CurrentJob": null,
          "currentNotificationID": "",
          "IsUsed": false,
          "ExhaustedTimer": 0,
          "ExhaustedTotalTime": 1,
          "ViewGuid": "bb149634-718e-4176-a46e-fe2a96fae4eb",
          "StageIndex": 0
        }
      ]
    },
    "nextRainDateTime": "2026-12-28T03:22:46.7811361+00:00"
  },
  "MigrationVersion": 9,
  "BuildVersion": "1.4.7",
  "BuildNumber": 1,
  "Platform": "LinuxPlayer",
  "Timestamp": "2026-12-28T03:22:35.7811361+00:00"
}' AS BLOB));
